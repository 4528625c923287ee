// The `tables` and `summary` commands of tessel-ai: dumps and a summary of the line tables.
#pragma once

// `tables` (every pattern pair) or `tables status4`; 2 with usage on stderr for other arguments.
int runTablesCommand(int argc, char** argv);
// `summary`: how the table entries spread over their levels and values.
int runSummaryCommand(int argc, char** argv);
// The usage text of these two commands.
const char* tablesCommandUsage();
