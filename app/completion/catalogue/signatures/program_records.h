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
  X(lsd)                                            \
  X(trash)                                          \
  X(autojump)                                       \
  X(zoxide)                                         \
  X(z)                                              \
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
  X(caffeinate)                                     \
  X(afplay)                                         \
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
  X(subl)                                           \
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
  X(https)                                          \
  X(wrk)                                            \
  X(tailscale)                                      \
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
  X(rustup)                                         \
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
  X(rscript)                                        \
  X(php)                                            \
  X(julia)                                          \
  X(just)                                           \
  X(mask)                                           \
  X(tokei)                                          \
  /* Shell builtins. */                             \
  X(pushd)                                          \
  X(repeat)                                         \
  X(whence)                                         \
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
  X(gcloud)                                         \
  /* App frameworks. */                             \
  X(react_native)                                   \
  X(nx)                                             \
  X(flutter)                                        \
  X(ng)                                             \
  X(adb)                                            \
  X(hugo)                                           \
  /* Web app tools. */                              \
  X(next)                                           \
  X(create_next_app)                                \
  X(create_t_3_app)                                 \
  X(nuxi)                                           \
  X(gltfjsx)                                        \
  X(mikro_orm)                                      \
  X(build_storybook)                                \
  X(laravel)                                        \
  X(meteor)                                         \
  /* Mobile app tools. */                           \
  X(ns)                                             \
  X(cordova)                                        \
  X(ignite_cli)                                     \
  /* Cloud deployment tools. */                     \
  X(cdk)                                            \
  X(serverless)                                     \
  X(copilot)                                        \
  X(eb)                                             \
  X(doctl)                                          \
  X(mongocli)                                       \
  X(nhost)                                          \
  X(shopify)                                        \
  X(sfdx)                                           \
  /* Release and run tools. */                      \
  X(rushx)                                          \
  X(dotslash)                                       \
  X(create_completion_spec)                         \
  X(goreleaser)                                     \
  X(act)                                            \
  X(wasm_pack)                                      \
  X(trunk)                                          \
  X(publish)                                        \
  /* Shell companions. */                           \
  X(yank)                                           \
  X(oh_my_posh)                                     \
  X(omz)                                            \
  X(wd)                                             \
  X(watson)                                         \
  X(mob)                                            \
  X(spotify)                                        \
  /* macOS system commands. */                      \
  X(shortcuts)                                      \
  X(pmset)                                          \
  X(xed)                                            \
  X(xcrun)                                          \
  /* Toolchain managers. */                         \
  X(volta)                                          \
  X(tfenv)                                          \
  X(aftman)                                         \
  /* Kubernetes development tools. */               \
  X(minikube)                                       \
  X(okteto)                                         \
  X(datree)                                         \
  X(checkov)                                        \
  X(dtm)                                            \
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
  X(prettier)                                       \
  X(deno)                                           \
  X(n)                                              \
  X(vite)                                           \
  X(create_react_app)                               \
  /* Hosted services. */                            \
  X(vault)                                          \
  X(wp)                                             \
  /* Shell builtins. */                             \
  X(export_)                                        \
  X(exec)                                           \
  X(source)                                         \
  X(command)                                        \
  X(noglob)                                         \
  X(nocorrect)                                      \
  X(where)                                          \
  /* Debian-packaged tools. */                      \
  X(ansible_lint)                                   \
  X(googler)                                        \
  X(rbenv)                                          \
  X(fzf_tmux)                                       \
  X(assimp)                                         \
  X(elm)                                            \
  X(lpass)                                          \
  /* Command-line tools from the npm registry. */   \
  X(nrm)                                            \
  X(newman)                                         \
  X(knex)                                           \
  X(wscat)                                          \
  X(babel)                                          \
  X(swc)                                            \
  X(vsce)                                           \
  X(turbo)                                          \
  X(create_nx_workspace)                            \
  X(typeorm)                                        \
  X(pnpm)                                           \
  X(pnpx)                                           \
  X(ni)                                             \
  X(nr)                                             \
  X(degit)                                          \
  X(serve)                                          \
  X(yo)                                             \
  X(hexo)                                           \
  /* macOS tools. */                                \
  X(open)                                           \
  X(mdfind)                                         \
  X(xcode_select)                                   \
  X(softwareupdate)                                 \
  X(tccutil)                                        \
  X(xcodebuild)                                     \
  X(mas)                                            \
  X(swift)                                          \
  X(sips)                                           \
  X(network_quality)                                \
  X(osascript)                                      \
  X(wifi_password)                                  \
  X(github)                                         \
  /* Version managers. */                           \
  X(nvm)                                            \
  X(fnm)                                            \
  X(fvm)                                            \
  X(asdf)                                           \
  /* Developer tools. */                            \
  X(helm)                                           \
  X(trivy)                                          \
  X(tfsec)                                          \
  X(cosign)                                         \
  X(opa)                                            \
  X(ngrok)                                          \
  X(cloudflared)                                    \
  X(dotnet)                                         \
  X(code)                                           \
  X(code_insiders)                                  \
  X(hx)                                             \
  X(nu)                                             \
  X(croc)                                           \
  X(dog)                                            \
  X(task)                                           \
  X(bun)                                            \
  X(dart)                                           \
  X(electron)                                       \
  X(twiggy)                                         \
  X(wasm_bindgen)                                   \
  /* Hosting, cloud and secrets services. */        \
  X(vercel)                                         \
  X(netlify)                                        \
  X(fly)                                            \
  X(vultr_cli)                                      \
  X(stripe)                                         \
  X(hasura)                                         \
  X(doppler)                                        \
  X(circleci)                                       \
  X(pscale)                                         \
  X(exercism)                                       \
  X(sam)                                            \
  X(bw)                                             \
  X(okta)                                           \
  X(rancher)                                        \
  X(op)                                             \
  /* More tools from the npm registry. */           \
  X(step_zen)                                       \
  X(sequelize)                                      \
  X(prisma)                                         \
  X(rush)                                           \
  X(nuxt)                                           \
  X(wrangler)                                       \
  X(hardhat)                                        \
  X(remix)                                          \
  X(create_remix)                                   \
  X(appwrite)                                       \
  X(truffle)                                        \
  X(ganache_cli)                                    \
  X(expo_cli)                                       \
  X(ionic)                                          \
  X(remotion)                                       \
  X(create_video)                                   \
  X(elm_review)                                     \
  X(mongosh)                                        \
  X(blitz)                                          \
  X(projj)                                          \
  /* Service and editor tools. */                   \
  X(onboardbase)                                    \
  X(goctl)                                          \
  X(fastly)                                         \
  X(vr)                                             \
  X(kool)                                           \
  X(src)                                            \
  X(valet)                                          \
  X(fisher)                                         \
  X(vimr)                                           \
  X(vela)                                           \
  X(st_2)                                           \
  X(drush)                                          \
  X(vtex)                                           \
  X(molecule)                                       \
  X(fastlane)                                       \
  X(forge_cli)                                      \
  X(splash_cli)                                     \
  X(qodana)                                         \
  X(dateseq)                                        \
  X(xcodeproj)                                      \
  X(robot)                                          \
  X(preset)                                         \
  X(mackup)                                         \
  X(cot)                                            \
  /* Web and app frameworks. */                     \
  X(eleventy)                                       \
  X(lerna)                                          \
  X(nest)                                           \
  X(vue)                                            \
  X(tailwindcss)                                    \
  X(gatsby)                                         \
  X(redwood)                                        \
  X(expo)                                           \
  X(start_storybook)                                \
  X(create_react_native_app)                        \
  X(create_web_3_frontend)                          \
  X(agrippa)                                        \
  /* Node.js service tools. */                      \
  X(pm_2)                                           \
  X(dotenv)                                         \
  X(pageres)                                        \
  X(hb_service)                                     \
  X(twilio)                                         \
  X(zapier_platform_cli)                            \
  X(steadybit)                                      \
  /* Infrastructure tools. */                       \
  X(kubecolor)                                      \
  X(pulumi)                                         \
  X(terragrunt)                                     \
  X(dbt)                                            \
  X(atlas)                                          \
  X(tsh)                                            \
  X(limactl)                                        \
  X(lima)                                           \
  /* Apple developer tools. */                      \
  X(pod)                                            \
  X(vapor)                                          \
  /* Deployment platforms. */                       \
  X(flyctl)                                         \
  X(graphcdn)                                       \
  X(railway)                                        \
  X(deta)                                           \
  X(deployctl)                                      \
  X(amplify)                                        \
  /* Code and prose tools. */                       \
  X(grex)                                           \
  X(scc)                                            \
  X(vale)                                           \
  X(tangram)                                        \
  X(hyper)

namespace vorn::completion::signatures {

// Turns one entry into one declaration: X(kill) becomes "Signature kill();". The semicolon is part
// of this macro, which is why the list has no separators. An entry has to be a valid C++
// identifier and not a keyword, so X(export) could not work here where X(export_) does, and a dash
// cannot appear, as in docker_compose. The entry is therefore the builder's name and need not
// equal the text a user types; that text is the name stored in the Signature, as kill() shows.
#define VORN_DECLARE_PROGRAM_RECORD(builder) Signature builder();
// Must be expanded inside the namespace, so that the declarations match the definitions there.
// These are declarations only: an entry without a definition still compiles and fails at link time
// once something uses it. Listing a name twice is also accepted here, because repeating a function
// declaration is legal, but another macro applied to the list would meet that name twice. Some
// entries, such as open, stat, mkdir and truncate, share names with POSIX functions and hide them
// from unqualified calls in this namespace, so write ::open and the like there. The helper macro
// is undefined afterwards, while the list stays available to including files.
VORN_PROGRAM_RECORDS(VORN_DECLARE_PROGRAM_RECORD)
#undef VORN_DECLARE_PROGRAM_RECORD

}  // namespace vorn::completion::signatures
