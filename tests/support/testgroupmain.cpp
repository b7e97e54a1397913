// main() of a folder's test program: runs the one test class registered under
// the name given first (tst_foo); the other arguments go to QTest::qExec, so
// `tests_model tst_tree -v2 someFunction` runs one function of tst_tree.

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace LarkTestGroup {

namespace {

std::map<std::string, Runner> &registeredTests()
{
    static std::map<std::string, Runner> tests;
    return tests;
}

int listRegisteredTests(const char *program, const char *problem)
{
    std::fprintf(stderr, "%s: %s\nUsage: %s TEST [Qt Test arguments]\nTests of this program:\n", program, problem,
                 program);
    for (const auto &entry : registeredTests())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

} // namespace

bool add(const char *file, Runner run)
{
    std::string name(file);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return registeredTests().emplace(name, run).second;
}

} // namespace LarkTestGroup

int main(int argc, char *argv[])
{
    using namespace LarkTestGroup;
    const char *program = argc > 0 ? argv[0] : "tests";
    if (argc < 2 || argv[1][0] == '-')
        return listRegisteredTests(program, "name the test to run first");
    const auto found = registeredTests().find(argv[1]);
    if (found == registeredTests().end()) {
        const std::string problem = std::string("no test named '") + argv[1] + "' in this program";
        return listRegisteredTests(program, problem.c_str());
    }

    // The test sees the command line its own program had: argv[0] ends in the
    // test's name, which Qt takes as the application's name (settings paths,
    // window titles); the program file itself is still found through /proc.
    std::string self(program);
    const auto slash = self.find_last_of('/');
    self = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + found->first;
    std::vector<char *> args;
    args.push_back(self.data());
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    int count = argc - 1;
    return found->second(count, args.data());
}
