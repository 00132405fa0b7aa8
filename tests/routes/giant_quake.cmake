# The giant's five-stone quakes, the frame-figure scene (tests/routes/giant_quake.yaml).
add_test(NAME route_giant_quake COMMAND playtest run ${routes}/giant_quake.yaml --stats)
set_tests_properties(route_giant_quake PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
