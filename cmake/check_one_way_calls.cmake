# Fails where the object file of LOWER calls a function that the object file of UPPER defines:
# within a layer, a unit drawn below another must not call back up into it.
# Usage: cmake -DOBJECTS=first.o,second.o,... -DLOWER=frame.cpp -DUPPER=windows.cpp
#              -P check_one_way_calls.cmake

cmake_minimum_required(VERSION 3.20)

string(REPLACE "," ";" objects "${OBJECTS}")
foreach(role IN ITEMS LOWER UPPER)
  set(${role}_object "")
  foreach(object IN LISTS objects)
    get_filename_component(name "${object}" NAME)
    if(name STREQUAL "${${role}}.o" OR name STREQUAL "${${role}}.obj")
      set(${role}_object "${object}")
    endif()
  endforeach()
  if(NOT ${role}_object)
    message(FATAL_ERROR "no object file of ${${role}} among ${OBJECTS}")
  endif()
endforeach()

# The symbol names that nm lists for the object, of the kind its option picks.
function(symbols_of object option result)
  execute_process(COMMAND nm ${option} --format=posix "${object}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE listing ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm could not read ${object}: ${error}")
  endif()
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " .*" "" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

symbols_of("${UPPER_object}" "--defined-only" defined)
symbols_of("${LOWER_object}" "--undefined-only" called)
set(calls_up "")
foreach(name IN LISTS called)
  if(name IN_LIST defined)
    list(APPEND calls_up "${name}")
  endif()
endforeach()
if(calls_up)
  list(JOIN calls_up "\n" text)
  message(FATAL_ERROR "${LOWER} calls up into ${UPPER}:\n${text}")
endif()
