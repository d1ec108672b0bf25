#include "album/Form1.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv, album::kAppTitle, "ppAlbum");
  // The album has no start routine: its window does everything.
  return application.Run([] { album::forms::Form1.Show(); });
}
