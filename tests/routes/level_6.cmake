# The elevator tunnel and the laboratory from chapter one's end save, to main mission 7 at the doctor (tests/routes/level_6.yaml).
add_test(NAME route_level_6
  COMMAND playtest run ${routes}/level_6.yaml --save ${routes}/story/saves/chapter_1.json --language cn)
set_tests_properties(route_level_6 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 600)
