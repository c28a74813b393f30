# What the program finds beside its executable: report templates, help pages, sample workbooks
# and a seeded database (made once, never overwritten).
set(runtime_copies "")
foreach(pair "Qr;Qr" "help;help" "samples;.")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/${from})
    list(APPEND runtime_copies COMMAND ${CMAKE_COMMAND} -E copy_directory
         ${CMAKE_SOURCE_DIR}/resources/${from} ${ORV_OUT}/${to})
  endif()
endforeach()

add_custom_target(orv_runtime ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORV_OUT}/Qr ${ORV_OUT}/help ${ORV_OUT}/data
  ${runtime_copies}
  COMMAND ${CMAKE_COMMAND} -DADMIN=$<TARGET_FILE:orvcars-admin> -DDB=${ORV_OUT}/data/OrvCARs.mdb
          -P ${CMAKE_SOURCE_DIR}/cmake/SeedDatabase.cmake
  DEPENDS orvcars-admin
  VERBATIM)

# The sample workbooks beside the executable, and the workbooks the tests import, written by a
# script of the tree.
set(ORV_WORKBOOK_FIXTURES ${CMAKE_BINARY_DIR}/workbooks)
set(workbook_script ${CMAKE_SOURCE_DIR}/scripts/make-workbooks)
add_custom_command(OUTPUT ${ORV_OUT}/sample1.xls ${ORV_OUT}/sample2.xls
  COMMAND ${workbook_script} samples ${ORV_OUT}
  DEPENDS ${workbook_script}
  VERBATIM)
add_custom_command(OUTPUT ${ORV_WORKBOOK_FIXTURES}/employees.xls
  COMMAND ${workbook_script} fixtures ${ORV_WORKBOOK_FIXTURES}
  DEPENDS ${workbook_script}
  VERBATIM)
add_custom_target(orv_workbooks ALL
  DEPENDS ${ORV_OUT}/sample1.xls ${ORV_OUT}/sample2.xls ${ORV_WORKBOOK_FIXTURES}/employees.xls)
