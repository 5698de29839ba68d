#pragma once
// A PostgreSQL cluster of its own for a test: initdb in a new temporary folder, pg_ctl start
// on 127.0.0.1 and a free port, stopped and removed again at the end. The server programs
// refuse to run as root, so a root test runs them as the "postgres" user of Debian's package.
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "server/free_port.h"

namespace yokus::testing {

class PostgresCluster {
 public:
  PostgresCluster() {
    bin_ = ServerBin();
    if (bin_.empty()) {
      error_ = "PostgreSQL's server programs are not installed (/usr/lib/postgresql/*/bin)";
      return;
    }
    char pattern[] = "/tmp/yokus-pg-XXXXXX";
    if (!mkdtemp(pattern)) {
      error_ = "cannot make a temporary folder";
      return;
    }
    folder_ = pattern;
    if (geteuid() == 0) {
      passwd* pw = getpwnam("postgres");
      if (!pw) {
        error_ = "no \"postgres\" user to run the cluster as";
        return;
      }
      uid_ = pw->pw_uid;
      gid_ = pw->pw_gid;
      if (chown(folder_.c_str(), uid_, gid_) != 0) {
        error_ = "cannot hand the folder to the postgres user";
        return;
      }
    }
    port_ = FreePort();
    const std::string data = folder_ + "/data";
    if (Run({bin_ + "/initdb", "-D", data, "-U", "yokus", "-A", "trust", "--no-sync", "-E", "UTF8", "--locale=C"}) !=
        0) {
      error_ = "initdb failed (see " + folder_ + "/initdb.log)";
      return;
    }
    const std::string options = "-k " + folder_ + " -p " + std::to_string(port_) +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=60";
    if (Run({bin_ + "/pg_ctl", "-D", data, "-o", options, "-l", folder_ + "/server.log", "-w", "-t", "60", "start"}) !=
        0) {
      error_ = "pg_ctl start failed (see " + folder_ + "/server.log)";
      return;
    }
    started_ = true;
    uri_ = "postgresql://yokus@127.0.0.1:" + std::to_string(port_) + "/postgres";
  }

  ~PostgresCluster() {
    if (started_) Run({bin_ + "/pg_ctl", "-D", folder_ + "/data", "-m", "immediate", "-w", "stop"});
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  const std::string& uri() const { return uri_; }
  const std::string& error() const { return error_; }

 private:
  static std::string ServerBin() {
    std::string best;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
      std::string bin = entry.path().string() + "/bin";
      if (std::filesystem::exists(bin + "/pg_ctl") && bin > best) best = bin;
    }
    return best;
  }

  // Runs a PostgreSQL program as the cluster's user; its output goes to the folder's logs.
  int Run(const std::vector<std::string>& args) {
    pid_t child = fork();
    if (child == 0) {
      std::string log = folder_ + "/" + std::filesystem::path(args[0]).filename().string() + ".log";
      if (geteuid() == 0 && (setgid(gid_) != 0 || setuid(uid_) != 0)) _exit(121);
      if (chdir(folder_.c_str()) != 0) _exit(122);  // the test's own folder may be closed to that user
      FILE* out = std::fopen(log.c_str(), "a");
      if (out) {
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(out), STDERR_FILENO);
      }
      setenv("LC_ALL", "C", 1);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }

  std::string bin_, folder_, uri_, error_;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  int port_ = 0;
  bool started_ = false;
};

}  // namespace yokus::testing
