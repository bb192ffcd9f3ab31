#pragma once

#include "app/completion/signatures/signature.h"

// The records that carry more than a name and a description, one builder per program.
namespace vorn::completion::signatures {

// Files and folders.
Signature cd();
Signature ls();
Signature exa();
Signature trash();
Signature autojump();
Signature zoxide();
Signature cp();
Signature mv();
Signature rm();
Signature mkdir();
Signature cat();
Signature bat();
Signature grep();
Signature find();
Signature rg();
Signature fd();
Signature ag();
Signature fzf();
Signature tar();
Signature touch();
Signature chmod();
Signature chown();
Signature ln();
Signature du();
Signature df();

// Text.
Signature head();
Signature tail();
Signature wc();
Signature uniq();
Signature cut();
Signature tr();
Signature sed();
Signature tee();
Signature diff();
Signature xargs();

// Small utilities.
Signature echo();
Signature rmdir();
Signature basename();
Signature dirname();
Signature readlink();
Signature stat();
Signature uname();
Signature id();
Signature date();
Signature nl();
Signature tac();
Signature base_64();
Signature truncate();
Signature shred();
Signature paste();
Signature split();
Signature join();
Signature od();
Signature fold();
Signature fmt();
Signature mkfifo();
Signature mknod();
Signature pwd();
Signature more();
Signature hostname();
Signature basenc();
Signature arch();

// Everyday tools.
Signature less();
Signature which();
Signature file();
Signature su();
Signature who();
Signature zip();
Signature unzip();
Signature jq();
Signature dd();
Signature install();
Signature base_32();
Signature sftp();
Signature bc();
Signature vim();
Signature vi();
Signature nano();

// Editors.
Signature nvim();
Signature emacs();
Signature micro();

// Media and documents.
Signature ffmpeg();
Signature pandoc();
Signature pdfunite();
Signature youtube_dl();
Signature lp();

// Network.
Signature curl();
Signature wget();
Signature scp();
Signature rsync();
Signature ping();
Signature traceroute();
Signature nc();
Signature dig();
Signature whois();
Signature nginx();
Signature mosh();
Signature http();
Signature wrk();

// Processes.
Signature kill();
Signature killall();
Signature ps();
Signature sudo();
Signature top();
Signature htop();
Signature clear();
Signature time();
Signature sysctl();
Signature w();

// Version control and hosting.
Signature git();
Signature gh();
Signature git_flow();

// Build tools and package managers.
Signature make();
Signature cargo();
Signature npm();
Signature yarn();
Signature node();
Signature pip();
Signature pip_3();
Signature black();
Signature jupyter();
Signature poetry();
Signature pipenv();
Signature pre_commit();
Signature django_admin();
Signature pyenv();
Signature brew();
Signature conda();
Signature go();
Signature bazel();
Signature phpunit_watcher();
Signature mvn();
Signature gradle();
Signature composer();
Signature tsc();
Signature esbuild();

Signature python();
Signature python_3();
Signature sqlite_3();
Signature cmake();
Signature rustc();
Signature gcc();
Signature clang();
Signature java();
Signature keytool();

// Language runtimes.
Signature elixir();
Signature clojure();
Signature r();

// Ruby.
Signature ruby();
Signature rake();
Signature bundle();
Signature rails();

// Developer environments.
Signature direnv();

// Databases and keys.
Signature psql();
Signature mysql();
Signature pgcli();
Signature gpg();
Signature pass();

// Containers, clusters and clouds.
Signature docker();
Signature docker_compose();
Signature kubectl();
Signature kubectx();
Signature kubens();
Signature terraform();
Signature heroku();
Signature bosh();
Signature firebase();
Signature ansible();
Signature rclone();
Signature aws();

// App frameworks.
Signature react_native();
Signature nx();
Signature flutter();
Signature ng();
Signature adb();
Signature hugo();

// Remote shells, terminals and documentation.
Signature ssh();
Signature tmux();
Signature tmuxinator();
Signature screen();
Signature man();
Signature tldr();
Signature defaults();
Signature kitty();

}  // namespace vorn::completion::signatures
