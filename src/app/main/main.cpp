#include "app/startup.h"
#include "platform/crashhandler.h"

int main(int argc, char *argv[])
{
    // First of all, so that a crash at any later point leaves a report.
    installCrashHandler();
    return runLarkspan(argc, argv);
}
