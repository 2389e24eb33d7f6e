#include "form/run_velmora.h"

#include <utility>

#include "form/error_box.h"

namespace velmora::form {

int RunVelmora(ui::Platform& platform) {
    return RunVelmora(platform, std::chrono::steady_clock::now);
}

int RunVelmora(ui::Platform& platform, TForm1::Clock now) {
    ui::Application& application = platform.App();
    application.SetOnException(
        [&platform](const std::exception& error) { ShowDefaultError(platform, error); });
    // The window, for as long as the message loop runs; it is the program's only one.
    TForm1 Form1(platform, std::move(now));
    Form1.Window().Show();
    // Photos the program was started with are taken in as a drop of them would be.
    application.DropCommandLine(Form1.Window());
    application.Run();
    return 0;
}

}  // namespace velmora::form
