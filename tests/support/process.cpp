/*
 * Starts a program from the test executable's own folder and talks to it in lines over one socket
 * that serves as both its input and its output. Its errors go to a file in the temporary home,
 * read back by finish(). An `m_id` of zero means there is no child left to signal or wait for, and
 * `m_status` is set once running() has collected the exit.
 */
#include "support/process.h"

#include <array>
#include <csignal>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimlo {

namespace {

constexpr const char* ERRORS_FILE = "errors.txt";

pid_t spawn(std::vector<std::string> words, int socket, const std::filesystem::path& errors) {
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which must stay unchanged until the spawn
    // returns.
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, socket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, socket, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    pid_t id = 0;
    const int error = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), words[0]);
    return id;
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
    // `env` applies these in order, so an entry of `environment` can still override HOME.
    std::vector<std::string> words{"env",
                                   "-uDISPLAY",
                                   "-uWAYLAND_DISPLAY",
                                   "-uSDL_VIDEODRIVER",
                                   "-uXDG_DATA_HOME",
                                   "HOME=" + m_home.path().string()};
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(std::filesystem::canonical("/proc/self/exe").replace_filename(program));
    words.insert(words.end(), arguments.begin(), arguments.end());

    // A socket rather than pipes: writing to a child that has died then raises no signal.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    m_socket = ends[0];
    m_id = spawn(words, ends[1], m_home.path() / ERRORS_FILE);
    // With this copy left open, readLine() would never see the end of the stream after the child
    // exits.
    close(ends[1]);
}

Process::~Process() {
    // A collected child is left alone, since its id may already belong to another process.
    if (m_id != 0 && !m_status) {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    close(m_socket);
}

void Process::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void Process::signal(int number) const {
    if (m_id != 0 && !m_status)
        kill(m_id, number);
}

std::optional<std::string> Process::readLine() const {
    std::string line;
    // One byte at a time, so nothing beyond the newline is taken from the next call. An unfinished
    // last line yields nullopt.
    for (char byte = 0; read(m_socket, &byte, 1) == 1; line += byte) {
        if (byte == '\n')
            return line;
    }
    return std::nullopt;
}

bool Process::running() {
    int status = 0;
    if (!m_status && m_id != 0 && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = status;
    return m_id != 0 && !m_status;
}

Process::Ending Process::finish() {
    // Ends the child's input but leaves its output readable. Draining comes before waiting,
    // because a child blocked on a full socket would never exit.
    shutdown(m_socket, SHUT_WR);
    std::string output;
    while (const auto line = readLine())
        output += *line + '\n';
    int status = m_status.value_or(0);
    if (m_id != 0 && !m_status)
        waitpid(m_id, &status, 0);
    m_id = 0;
    std::ostringstream errors;
    errors << std::ifstream(m_home.path() / ERRORS_FILE).rdbuf();
    // An exit with code 3 gives 3; death by a signal gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, errors.str()};
}

} // namespace brimlo
