bakeworks_test(board
  board/placement_test.cpp
  board/restore_test.cpp
  board/autosave_test.cpp
  board/care_test.cpp
  board/stopped_lines_test.cpp
  board/floor_repair_test.cpp
)
