// An independent model of what the tool does to a database, for expected
// results: the rewritten bytes and the report, computed from first
// principles rather than with the tool's code.
#pragma once

#include <cstddef>
#include <string>

#include "bytes.h"

// The records a file holds: record i when it has all the bytes up to the
// end of its resistances, 4 + 663 * i + 380.
size_t heldRecords(const Bytes& file);

// The file as the tool should leave it after a run at percent.
Bytes expectedFile(const Bytes& file, int percent);

// The report lines, CR LF each, for a run at percent on file.
std::string expectedReport(const Bytes& file, int percent);

// The line of a report, without its line break, that begins with the index
// given; empty when there is none.
std::string reportLineOf(const std::string& report, int index);

// A name field as the report shows it: byte pairs collapsed, ended by two
// zero bytes or by a "#".
std::string shownName(const unsigned char* field);

// A name field as decoded, before any "#" is cut.
std::string decodedName(const unsigned char* field);
