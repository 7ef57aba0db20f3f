// Reads one line of standard input without echoing it on a terminal. The bytes come
// straight from the descriptor one at a time, so no stdio buffer keeps a copy of them (nor
// of what follows the line); its own buffers are wiped (sodium_memzero) before they are
// freed.
#include "creator/stdin_password.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <sodium.h>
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

// Doubles the room of `line`, wiping the old buffer, so that no copy of the password is
// left behind in freed memory by the string's own reallocation.
void grow(std::string& line)
{
    std::string larger;
    larger.reserve(2 * line.capacity());
    larger.assign(line);
    sodium_memzero(line.data(), line.size());
    line.swap(larger);
}

// The next byte of standard input; false at its end or on an error.
bool readByte(char& ch)
{
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &ch, 1);
        if (n == 1)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
}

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
        line.reserve(128);
        char ch = 0;
        while (readByte(ch) && ch != '\n') {
            if (line.size() == line.capacity())
                grow(line);
            line.push_back(ch);
        }
        sodium_memzero(&ch, sizeof ch);
    }
    if (terminal)
        std::fputs("\n", stderr);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QString password = QString::fromUtf8(line.data(), qsizetype(line.size()));
    sodium_memzero(line.data(), line.size());
    return password;
}

} // namespace creator
