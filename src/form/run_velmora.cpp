#include "form/run_velmora.h"

#include "form/UnitMain.h"
#include "form/error_box.h"

namespace velmora::form {

int RunVelmora(ui::Platform& platform) {
    ui::Application& application = platform.App();
    application.SetOnException(
        [&platform](const std::exception& error) { ShowDefaultError(platform, error); });
    TForm1 form(platform);
    Form1 = &form;
    form.Window().Show();
    // Photos the program was started with are taken in as a drop of them would be.
    application.DropCommandLine(form.Window());
    application.Run();
    Form1 = nullptr;
    return 0;
}

}  // namespace velmora::form
