// The test classes of one folder share one program (testgroupmain.cpp), which
// runs the class named by its first argument. This header comes right after
// <QTest> (through the tests' precompiled header, or forced in first): it turns
// QTEST_MAIN and its siblings from a definition of main() into the registration
// of a function that does what Qt's main() would, under the base name of the
// file (tst_foo for .../tst_foo.cpp; __FILE__ stays that file inside a unity
// batch too).
#ifndef LARK_TESTGROUP_H
#define LARK_TESTGROUP_H

#include <QTest>

namespace LarkTestGroup {
using Runner = int (*)(int argc, char **argv);
// Registers RUN under the base name of FILE; false when that name is taken.
bool add(const char *file, Runner run);
} // namespace LarkTestGroup

#define LARK_TEST_CAT2(a, b) a##b
#define LARK_TEST_CAT(a, b) LARK_TEST_CAT2(a, b)

// The body is QTEST_MAIN_WRAPPER's, with the application set up by the caller.
#define LARK_TEST_ENTRY_AS(TestObject, run, ...) \
    namespace { \
    int run(int argc, char *argv[]) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    [[maybe_unused]] const bool LARK_TEST_CAT(run, Added) = LarkTestGroup::add(__FILE__, &run); \
    }
// Files of one unity batch share the anonymous namespace: a counter keeps their
// entry functions apart.
#define LARK_TEST_ENTRY(TestObject, ...) \
    LARK_TEST_ENTRY_AS(TestObject, LARK_TEST_CAT(larkTestEntry, __COUNTER__), __VA_ARGS__)

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN
#define QTEST_MAIN(TestObject) LARK_TEST_ENTRY(TestObject, QTEST_MAIN_SETUP())
#define QTEST_GUILESS_MAIN(TestObject) LARK_TEST_ENTRY(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define QTEST_APPLESS_MAIN(TestObject) LARK_TEST_ENTRY(TestObject)

#endif
