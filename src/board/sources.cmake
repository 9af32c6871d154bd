list(APPEND BAKEWORKS_SOURCES
  src/board/BoardLinks.cpp
  src/board/BoardScene.cpp
  src/board/MachineStatus.cpp
  src/board/Slot.cpp
  src/board/SlotManager.cpp
  src/board/CreateSlotItemManager.cpp
  src/board/RailDirection.cpp
  src/board/BoardActions.cpp
  src/board/BoardPanels.cpp
  src/board/UIManagerBoard.cpp
  src/board/Undo.cpp
  src/board/StarRow.cpp
  src/board/FloorRepair.cpp
  src/board/Swap.cpp
  src/board/StoppedLines.cpp
)
