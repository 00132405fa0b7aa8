# The start menu's exit ends the game with status 0 (tests/routes/start_menu_quit.yaml).
add_test(NAME route_start_menu_quit COMMAND playtest run ${routes}/start_menu_quit.yaml --language en)
set_tests_properties(route_start_menu_quit PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
