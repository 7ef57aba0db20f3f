// daroduv's arguments: the commands it knows, their defaults, and what it refuses.
#include "creator/command_line.h"

#include <gtest/gtest.h>

namespace {

using Kind = creator::Command::Kind;

// Each case gives the arguments and the expected kind; accepted cases also give the file, and for
// Create the programs and the register flag.
TEST(CommandLine, ReadsTheCommands)
{
    struct Case {
        QStringList args;
        Kind kind;
        QString file;
        QStringList programs;
        bool registerFile;
    };
    const std::vector<Case> cases = {
        {{}, Kind::Window, {}, {}, true},
        {{"new", "/d/firma"}, Kind::Create, "/d/firma", {"MG"}, true},
        {{"new", "/d/firma.mdb", "--programs", "mg,FA,zm", "--no-register"}, Kind::Create, "/d/firma.mdb", {"MG", "FA", "ZM"}, false},
        {{"new", "--programs=SP", "/d/a b.mdb"}, Kind::Create, "/d/a b.mdb", {"SP"}, true},
        {{"A|/d/stara baza.mdb"}, Kind::Upgrade, "/d/stara baza.mdb", {}, true},
        {{"A|", "/d/x.mdb"}, Kind::Upgrade, "/d/x.mdb", {}, true},
        // refused: unknown program, missing file, extra arguments, unknown command or option
        {{"new", "/d/x", "--programs", "MG,XX"}, Kind::Invalid, {}, {}, true},
        {{"new"}, Kind::Invalid, {}, {}, true},
        {{"new", "/d/x", "/d/y"}, Kind::Invalid, {}, {}, true},
        {{"new", "/d/x", "--pwd", "tajne"}, Kind::Invalid, {}, {}, true},
        {{"A|"}, Kind::Invalid, {}, {}, true},
        {{"A|/d/x.mdb", "tajne"}, Kind::Invalid, {}, {}, true},
        {{"/d/x.mdb"}, Kind::Invalid, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const creator::Command command = creator::parseCommandLine(c.args);
        EXPECT_EQ(command.kind, c.kind);
        // A refused command is only checked for a message, and the message must not repeat the
        // argument that could be a password.
        if (c.kind == Kind::Invalid) {
            EXPECT_FALSE(command.error.isEmpty());
            // a refused argument that might be a password is never echoed
            EXPECT_FALSE(command.error.contains("tajne"));
            continue;
        }
        EXPECT_EQ(command.file, c.file);
        // Programs and the register flag mean something only for Create.
        if (c.kind == Kind::Create) {
            EXPECT_EQ(command.programs, c.programs);
            EXPECT_EQ(command.registerFile, c.registerFile);
        }
    }
}

} // namespace
