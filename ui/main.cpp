// The program's entry: the framework starts the toolkit and runs the application object's
// InitInstance with the program's resources.
#include "platform/app.h"
#include "ui/resource.h"

int main(int argc, char** argv) {
    return platform::AfxWinMain(argc, argv, g_resources);
}
