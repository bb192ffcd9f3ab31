#pragma once

#include "app/completion/signatures/signature.h"

// The records that carry more than a name and a description, one builder per program. They are
// listed once, here, so that the catalogue's check can walk every builder and find one that no
// module reaches.
#define VORN_PROGRAM_RECORDS(X)                     \
  /* Files and folders. */                          \
  X(cd)                                             \
  X(ls)                                             \
  X(exa)                                            \
  X(trash)                                          \
  X(autojump)                                       \
  X(zoxide)                                         \
  X(cp)                                             \
  X(mv)                                             \
  X(rm)                                             \
  X(mkdir)                                          \
  X(cat)                                            \
  X(bat)                                            \
  X(grep)                                           \
  X(find)                                           \
  X(rg)                                             \
  X(fd)                                             \
  X(ag)                                             \
  X(fzf)                                            \
  X(tar)                                            \
  X(touch)                                          \
  X(chmod)                                          \
  X(chown)                                          \
  X(ln)                                             \
  X(du)                                             \
  X(df)                                             \
  /* Text. */                                       \
  X(head)                                           \
  X(tail)                                           \
  X(wc)                                             \
  X(uniq)                                           \
  X(cut)                                            \
  X(tr)                                             \
  X(sed)                                            \
  X(tee)                                            \
  X(diff)                                           \
  X(xargs)                                          \
  /* Small utilities. */                            \
  X(echo)                                           \
  X(rmdir)                                          \
  X(basename)                                       \
  X(dirname)                                        \
  X(readlink)                                       \
  X(stat)                                           \
  X(uname)                                          \
  X(id)                                             \
  X(date)                                           \
  X(nl)                                             \
  X(tac)                                            \
  X(base_64)                                        \
  X(truncate)                                       \
  X(shred)                                          \
  X(paste)                                          \
  X(split)                                          \
  X(join)                                           \
  X(od)                                             \
  X(fold)                                           \
  X(fmt)                                            \
  X(mkfifo)                                         \
  X(mknod)                                          \
  X(pwd)                                            \
  X(more)                                           \
  X(hostname)                                       \
  X(basenc)                                         \
  X(arch)                                           \
  X(pathchk)                                        \
  X(banner)                                         \
  /* Everyday tools. */                             \
  X(less)                                           \
  X(which)                                          \
  X(file)                                           \
  X(su)                                             \
  X(who)                                            \
  X(zip)                                            \
  X(unzip)                                          \
  X(jq)                                             \
  X(dd)                                             \
  X(install)                                        \
  X(base_32)                                        \
  X(sftp)                                           \
  X(bc)                                             \
  X(vim)                                            \
  X(vi)                                             \
  X(nano)                                           \
  /* Editors. */                                    \
  X(nvim)                                           \
  X(emacs)                                          \
  X(micro)                                          \
  /* Media and documents. */                        \
  X(ffmpeg)                                         \
  X(pandoc)                                         \
  X(pdfunite)                                       \
  X(youtube_dl)                                     \
  X(lp)                                             \
  /* Network. */                                    \
  X(curl)                                           \
  X(wget)                                           \
  X(scp)                                            \
  X(rsync)                                          \
  X(ping)                                           \
  X(traceroute)                                     \
  X(nc)                                             \
  X(dig)                                            \
  X(whois)                                          \
  X(nginx)                                          \
  X(mosh)                                           \
  X(http)                                           \
  X(wrk)                                            \
  /* Processes. */                                  \
  X(kill)                                           \
  X(killall)                                        \
  X(ps)                                             \
  X(sudo)                                           \
  X(top)                                            \
  X(htop)                                           \
  X(clear)                                          \
  X(time)                                           \
  X(sysctl)                                         \
  X(w)                                              \
  /* Version control and hosting. */                \
  X(git)                                            \
  X(gh)                                             \
  X(git_flow)                                       \
  /* Build tools and package managers. */           \
  X(make)                                           \
  X(cargo)                                          \
  X(npm)                                            \
  X(yarn)                                           \
  X(node)                                           \
  X(pip)                                            \
  X(pip_3)                                          \
  X(black)                                          \
  X(jupyter)                                        \
  X(poetry)                                         \
  X(pipenv)                                         \
  X(pre_commit)                                     \
  X(django_admin)                                   \
  X(pyenv)                                          \
  X(brew)                                           \
  X(conda)                                          \
  X(go)                                             \
  X(bazel)                                          \
  X(phpunit_watcher)                                \
  X(mvn)                                            \
  X(gradle)                                         \
  X(composer)                                       \
  X(tsc)                                            \
  X(esbuild)                                        \
  X(python)                                         \
  X(python_3)                                       \
  X(sqlite_3)                                       \
  X(cmake)                                          \
  X(rustc)                                          \
  X(gcc)                                            \
  X(clang)                                          \
  X(java)                                           \
  X(keytool)                                        \
  /* Language runtimes. */                          \
  X(elixir)                                         \
  X(clojure)                                        \
  X(r)                                              \
  /* Ruby. */                                       \
  X(ruby)                                           \
  X(rake)                                           \
  X(bundle)                                         \
  X(rails)                                          \
  /* Developer environments. */                     \
  X(direnv)                                         \
  /* Databases and keys. */                         \
  X(psql)                                           \
  X(mysql)                                          \
  X(pgcli)                                          \
  X(gpg)                                            \
  X(pass)                                           \
  /* Containers, clusters and clouds. */            \
  X(docker)                                         \
  X(docker_compose)                                 \
  X(kubectl)                                        \
  X(kubectx)                                        \
  X(kubens)                                         \
  X(terraform)                                      \
  X(heroku)                                         \
  X(bosh)                                           \
  X(firebase)                                       \
  X(ansible)                                        \
  X(rclone)                                         \
  X(aws)                                            \
  /* App frameworks. */                             \
  X(react_native)                                   \
  X(nx)                                             \
  X(flutter)                                        \
  X(ng)                                             \
  X(adb)                                            \
  X(hugo)                                           \
  /* Remote shells, terminals and documentation. */ \
  X(ssh)                                            \
  X(tmux)                                           \
  X(tmuxinator)                                     \
  X(screen)                                         \
  X(man)                                            \
  X(tldr)                                           \
  X(defaults)                                       \
  X(kitty)                                          \
  /* Ansible. */                                    \
  X(ansible_playbook)                               \
  X(ansible_doc)                                    \
  X(ansible_galaxy)                                 \
  X(ansible_config)                                 \
  /* Elixir. */                                     \
  X(iex)                                            \
  X(mix)                                            \
  /* JavaScript tools. */                           \
  X(eslint)                                         \
  X(jest)                                           \
  X(rollup)                                         \
  X(ts_node)                                        \
  X(webpack)                                        \
  X(npx)                                            \
  /* Hosted services. */                            \
  X(vault)                                          \
  X(wp)

namespace vorn::completion::signatures {

#define VORN_DECLARE_PROGRAM_RECORD(builder) Signature builder();
VORN_PROGRAM_RECORDS(VORN_DECLARE_PROGRAM_RECORD)
#undef VORN_DECLARE_PROGRAM_RECORD

}  // namespace vorn::completion::signatures
