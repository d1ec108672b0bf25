/*
 * Sets up the application and runs start::Main inside it.
 */
#include "game/start/ppm97.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv, "ぽてぺりあ", "poteperia");
  return application.Run(start::Main);
}
