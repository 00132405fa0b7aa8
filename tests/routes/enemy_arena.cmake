# Every kind of the enemy arena killed by the armed hero (tests/routes/enemy_arena.yaml).
add_test(NAME route_enemy_arena COMMAND playtest run ${routes}/enemy_arena.yaml --language cn)
set_tests_properties(route_enemy_arena PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
