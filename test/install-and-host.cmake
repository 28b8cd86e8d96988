# Installs the build into ${WORK_DIR}/prefix, builds examples/host against
# it and checks that the host prints, for every example, exactly what the
# installed korvel-opt prints with --vesk-to-structural.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "${cmd}\nfailed (${rc}):\n${out}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(host_build ${WORK_DIR}/host)
file(REMOVE_RECURSE ${WORK_DIR})

run(${CMAKE_COMMAND} --install ${KORVEL_BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${KORVEL_SOURCE_DIR}/examples/host -B ${host_build}
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
run(${CMAKE_COMMAND} --build ${host_build} --parallel 4)

file(GLOB examples ${KORVEL_SOURCE_DIR}/examples/*.mlir)
if(NOT examples)
  message(FATAL_ERROR "no example in ${KORVEL_SOURCE_DIR}/examples")
endif()
foreach(example ${examples})
  get_filename_component(name ${example} NAME_WE)
  set(expected ${WORK_DIR}/${name}.korvel-opt.mlir)
  set(actual ${WORK_DIR}/${name}.host.mlir)
  run(${prefix}/bin/korvel-opt --vesk-to-structural ${example} -o ${expected})
  run(${host_build}/host ${example} -o ${actual})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "the host's output for ${name} differs from korvel-opt's:\n"
                        "  ${actual}\n  ${expected}")
  endif()
endforeach()
