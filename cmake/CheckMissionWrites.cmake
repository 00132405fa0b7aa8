# Fails when a file under src/ writes mission state itself: the current main mission, a main or
# side mission's status, count or box flag, or the stored mission records. Only the mission
# service (services/mission_service.*) and the save beneath it (services/memery_manager.*,
# services/records/) write them; everything else runs a service step or raises a happening.
# ALLOW names a file listing, one a line, the files (relative to SRC) that still write it and
# are yet to move onto the service; an entry that no longer writes fails too, so the list only
# shrinks. Run with -DSRC=<path to src> -DALLOW=<allow-list file>.
cmake_minimum_required(VERSION 3.20)  # if(... IN_LIST ...) when run on its own
set(owners "^services/mission_service\\.(h|cpp)$" "^services/memery_manager\\.(h|cpp)$" "^services/records/")
# Member writes and the record stores, each as a CMake regular expression.
set(writes
  "(\\.|->)curMissionId[ \t]*(=[^=]|\\+=|-=|\\+\\+|--)"
  "(\\.|->)(missionStatus|missionNum|pickBox)[ \t]*(=[^=]|\\+=|-=|\\+\\+|--)"
  "(\\+\\+|--)[A-Za-z_][A-Za-z_0-9.>()-]*(missionNum|curMissionId)"
  "(\\.|->)(UpdateMainMissionStatus|UpdateSysMission)[ \t]*\\("
  "(\\.|->)(missionDic|sysMissionDic)(\\.|->)(Set|Erase|emplace|reset)[ \t]*\\("
  "(\\.|->)(missionDic|sysMissionDic)[ \t]*=[^=]")

set(allowed "")
if(ALLOW AND EXISTS "${ALLOW}")
  file(STRINGS "${ALLOW}" entries)
  foreach(entry IN LISTS entries)
    string(STRIP "${entry}" entry)
    if(entry STREQUAL "" OR entry MATCHES "^#")
      continue()
    endif()
    list(APPEND allowed "${entry}")
  endforeach()
endif()

set(bad 0)
set(writers "")
file(GLOB_RECURSE files "${SRC}/*.h" "${SRC}/*.cpp")
foreach(file IN LISTS files)
  file(RELATIVE_PATH rel "${SRC}" "${file}")
  set(owned 0)
  foreach(owner IN LISTS owners)
    if(rel MATCHES "${owner}")
      set(owned 1)
    endif()
  endforeach()
  if(owned)
    continue()
  endif()
  file(STRINGS "${file}" lines)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n}+1")
    string(REGEX REPLACE "//.*$" "" code "${line}")  # a comment may name a field
    foreach(pattern IN LISTS writes)
      if(code MATCHES "${pattern}")
        list(APPEND writers "${rel}")
        if(NOT rel IN_LIST allowed)
          string(STRIP "${line}" shown)
          message(SEND_ERROR "${rel}:${n}: writes mission state directly (${shown}); run a MissionService step or raise a happening")
          set(bad 1)
        endif()
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(entry IN LISTS allowed)
  if(NOT entry IN_LIST writers)
    message(SEND_ERROR "${ALLOW}: ${entry} no longer writes mission state; take it off the list")
    set(bad 1)
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "mission state written outside the mission service")
endif()
