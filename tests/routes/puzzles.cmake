# The puzzle yard by keys and mouse (tests/routes/puzzles.yaml).
add_test(NAME route_puzzles COMMAND playtest run ${routes}/puzzles.yaml --language en)
set_tests_properties(route_puzzles PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
