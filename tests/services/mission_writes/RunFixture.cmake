# Runs the direct-write rule on the fixture tree and expects exactly its three faults: the two
# story files that write mission state themselves and the allow-list entry that writes nothing;
# the service and the listed room pass. Run with -DROOT=<this folder> -DRULE=<CheckMissionWrites.cmake>.
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${ROOT}/src -DALLOW=${ROOT}/allowed.txt -P ${RULE}
  RESULT_VARIABLE result ERROR_VARIABLE out OUTPUT_VARIABLE out2)
string(APPEND out "${out2}")
if(result EQUAL 0)
  message(FATAL_ERROR "the rule passed a tree that writes mission state:\n${out}")
endif()
foreach(expected "story/writes_itself.cpp:3: writes mission state directly" "story/counts_itself.cpp:1: writes"
                 "story/counts_itself.cpp:2: writes" "rooms/already_ported.cpp no longer writes")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing \"${expected}\" in:\n${out}")
  endif()
endforeach()
foreach(unexpected "writes_itself.cpp:5" "writes_itself.cpp:6" "services/mission_service.cpp" "rooms/still_to_port.cpp:")
  string(FIND "${out}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "\"${unexpected}\" reported, but it is allowed:\n${out}")
  endif()
endforeach()
