list(APPEND BAKEWORKS_SOURCES
  src/platform/Animation.cpp
  src/platform/Audio.cpp
  src/platform/Clock.cpp
  src/platform/Console.cpp
  src/platform/Engine.cpp
  src/platform/Files.cpp
  src/platform/GameObject.cpp
  src/platform/Input.cpp
  src/platform/KeyValueStore.cpp
  src/platform/Paths.cpp
  src/platform/Physics.cpp
  src/platform/Random.cpp
  src/platform/Reflect.cpp
  src/platform/Render.cpp
  src/platform/Runner.cpp
)
