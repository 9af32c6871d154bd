list(APPEND BAKEWORKS_SOURCES
  src/ui/Localization.cpp
  src/ui/Widgets.cpp
)
