# Runs the layer check on fixture/, a tree that breaks each rule once, and fails unless the check
# fails and names every fault, and only those.
# Usage: cmake -DCHECK=check_layers.cmake -P expect_faults.cmake

cmake_minimum_required(VERSION 3.20)

set(fixture "${CMAKE_CURRENT_LIST_DIR}/fixture")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${fixture}/src -DLAYERS=${fixture}/layers.txt -P "${CHECK}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with faults:\n${output}")
endif()

set(expected
    "low/a.h: #include \"top/t.h\": top is above low"
    "mid/m.cpp: #include \"m.h\" names no folder"
    "mid/m.cpp: #include \"other/x.h\": other is no declared layer"
    "high/b.cpp: #include \"low/a.h\": high does not declare low"
    "mid/m.cpp: #include \"low/inner/i.h\": mid does not declare low/inner"
    "stray/s.h: the folder stray is no declared layer"
    "low/loose/l.h: the folder low/loose is no declared layer"
    "top: declares low, but none of its files include it")
foreach(fault IN LISTS expected)
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report: ${fault}\nIt said:\n${output}")
  endif()
endforeach()
foreach(allowed IN ITEMS "\"low/a.h\": mid" "\"low/a.h\": low" "\"mid/m.h\"" "\"high/b.h\""
                         "<vector>")
  string(FIND "${output}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check reported an allowed include ${allowed}:\n${output}")
  endif()
endforeach()
