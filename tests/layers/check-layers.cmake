# Builds the sources of tests/layers: for each core folder the one that uses
# the folders below must compile, and each that uses a folder it may not must
# fail because that folder's header is not found.
#   cmake -DBUILD_DIR=... -DCHECKS="dir:header,header|dir:..." -P check-layers.cmake
string(REPLACE "|" ";" checks "${CHECKS}")
set(failures)
foreach(check IN LISTS checks)
  string(REPLACE ":" ";" parts "${check}")
  list(GET parts 0 dir)
  list(GET parts 1 headers)
  string(REPLACE "," ";" headers "${headers}")

  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layers_down_${dir}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(APPEND failures "${dir}: the folders it may use do not compile:\n${output}")
  endif()

  # -k 0: every source is tried, not only the first that fails.
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layers_up_${dir} -- -k 0
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    list(APPEND failures "${dir}: includes of the folders above it compiled")
  endif()
  foreach(header IN LISTS headers)
    # As gcc and clang say it.
    string(FIND "${output}" "${header}: No such file or directory" gccFound)
    string(FIND "${output}" "'${header}' file not found" clangFound)
    if(gccFound EQUAL -1 AND clangFound EQUAL -1)
      list(APPEND failures "${dir}: the include of ${header} did not fail for want of the file")
    endif()
  endforeach()
endforeach()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH checks count)
message(STATUS "${count} core folders: each sees the folders below it and none above")
