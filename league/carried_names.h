#pragma once

#include <string_view>

namespace zandrel::league {

// The names of the files the league sends through the mailer, made only from checked numbers:
//
//   packet        <league>_<zone>-<net>-<node>-<point>_<sequence>.zlp
//   league file   <league>_league_<serial>.zlf
//   close record  <league>_close_<epoch>_<YYYY>-<MM>.zlc
//
// Every name found in a mailer's folder is matched against these before it is used in a path;
// anything else there is another program's.
bool IsCarriedFileName(std::string_view name);

}  // namespace zandrel::league
