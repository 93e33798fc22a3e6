# The layers of src/, lowest first. Each layer is the folder src/<layer>, compiles into the
# library pb_<layer>, and may include and link only itself and the layers listed after its
# name. The build checks every #include against this table (cmake/CheckLayers.cmake).
#
#   engine    the engine; knows nothing of the game
#   sdk       local stand-ins of the outside services, over the engine
#   core      the reusable application framework
#   services  settings, sounds, haptics and the bridges to outside services
#   game      the game: levels, characters, weapons, reactions, skins; it reaches the screens
#             and the finger only through interfaces it owns (the UI implements them)
#   ui        screens, panels and controls: they show the game's state and report the taps
#   app       start-up and composition: installers, scene loaders, the shell, the bot
#
# src/main.cpp, tools/, tests/ and bench/ sit above every layer and may use any of them.
set(PB_LAYERS engine sdk core services game ui app)
set(PB_LAYER_USES_engine "")
set(PB_LAYER_USES_sdk engine)
set(PB_LAYER_USES_core sdk engine)
set(PB_LAYER_USES_services core sdk engine)
set(PB_LAYER_USES_game services core sdk engine)
set(PB_LAYER_USES_ui game services core sdk engine)
set(PB_LAYER_USES_app ui game services core sdk engine)
