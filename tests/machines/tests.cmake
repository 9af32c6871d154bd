bakeworks_test(machines
  machines/record_test.cpp
  machines/producers_test.cpp
  machines/processing_test.cpp
  machines/wind_test.cpp
  machines/panels_test.cpp
  machines/behaviours_test.cpp
)
