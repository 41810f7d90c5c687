/*
 * Hands the arguments and scene registration to GameMain, returning its status.
 */
#include "app/game_main.hpp"
#include "app/scene_registry.hpp"

int main(int argc, char** argv) {
    return bunstack::GameMain(argc, argv, bunstack::RegisterScenes);
}
