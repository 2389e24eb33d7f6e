/*
 * Linux entry point: runs the shared program through the Qt front end.
 */
#include "form/run_velmora.h"
#include "ui/qt/qt_program.h"

int main(int argc, char** argv) {
    return velmora::ui::qt::RunQtProgram(argc, argv, velmora::form::RunVelmora);
}
