// Reads one line of standard input without echoing it on a terminal.
#include "creator/stdin_password.h"

#include <cstdio>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace creator {

namespace {

// Switches terminal echo off for its lifetime.
class NoEcho {
public:
    NoEcho()
    {
        if (tcgetattr(STDIN_FILENO, &m_saved) == 0) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~NoEcho()
    {
        if (m_active)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

} // namespace

QString readPasswordFromStdin()
{
    const bool terminal = isatty(STDIN_FILENO) == 1;
    std::string line;
    {
        std::optional<NoEcho> quiet;
        if (terminal) {
            std::fputs("Hasło bazy: ", stderr);
            std::fflush(stderr);
            quiet.emplace();
        }
        int ch;
        while ((ch = std::fgetc(stdin)) != EOF && ch != '\n')
            line.push_back(char(ch));
    }
    if (terminal)
        std::fputs("\n", stderr);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QString password = QString::fromUtf8(line.data(), qsizetype(line.size()));
    std::fill(line.begin(), line.end(), '\0');
    return password;
}

} // namespace creator
