#include "TVorkelApp.h"

int main(int argc, char** argv) {
    TVorkelApp app(argc, argv);
    app.InitInstance();
    return app.exec();
}
