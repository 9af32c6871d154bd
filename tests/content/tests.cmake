bakeworks_test(content content/content_loaders_test.cpp)
