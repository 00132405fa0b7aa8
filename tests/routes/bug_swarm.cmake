# The bug queen's second form among forty small bugs, the frame-figure scene (tests/routes/bug_swarm.yaml).
add_test(NAME route_bug_swarm COMMAND playtest run ${routes}/bug_swarm.yaml --stats)
set_tests_properties(route_bug_swarm PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
