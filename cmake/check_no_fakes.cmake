# Fails, naming the file and the class, where any of the given binaries defines a symbol of a
# class or struct that a header in FAKES declares: the fakes are for the tests alone, so neither
# the program nor the libraries it is built from may hold one.
# Usage: cmake -DFAKES=tests/fakes -DFILES=first,second,... -P check_no_fakes.cmake

cmake_minimum_required(VERSION 3.20)

set(word "[A-Za-z_0-9]")
file(GLOB headers "${FAKES}/*.h")
set(names "")
foreach(header IN LISTS headers)
  file(STRINGS "${header}" declarations REGEX "^(class|struct) ${word}+")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^(class|struct) (${word}+).*" "\\2" name "${declaration}")
    list(APPEND names "${name}")
  endforeach()
endforeach()
if(NOT names)
  message(FATAL_ERROR "no fake class declared in ${FAKES}")
endif()

set(faults "")
string(REPLACE "," ";" files "${FILES}")
foreach(file IN LISTS files)
  execute_process(COMMAND nm -C --defined-only "${file}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE symbols ERROR_VARIABLE error)
  if(NOT result EQUAL 0 OR symbols STREQUAL "")
    message(FATAL_ERROR "nm read no symbols from ${file}: ${error}")
  endif()
  foreach(name IN LISTS names)
    if(symbols MATCHES "[^A-Za-z_0-9]${name}[^A-Za-z_0-9]")
      list(APPEND faults "${file} holds the fake ${name}")
    endif()
  endforeach()
endforeach()

# One line each, unwrapped, so that a fault can be searched for.
foreach(fault IN LISTS faults)
  message(NOTICE "${fault}")
endforeach()
if(faults)
  message(FATAL_ERROR "fakes outside the tests")
endif()
