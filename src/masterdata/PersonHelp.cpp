/*
 * Groups the help rows by character, so Select needs no scan of the table. Preprocess has to run
 * once the rows are loaded; the groups hold pointers into that row vector, and rows with id None
 * are left out.
 */
#include "masterdata/PersonHelp.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
eng::ProcessStatic<RowGroups<PersonHelp>>& RecordsByPerson() {
  static eng::ProcessStatic<RowGroups<PersonHelp>> groups;
  return groups;
}
}  // namespace

const std::vector<const PersonHelp*>& PersonHelp::Select(MasterEnum::Person person) {
  return RecordsByPerson()->Of(static_cast<int32_t>(person));
}

void PersonHelp::Preprocess() {
  RowGroups<PersonHelp> byPerson;
  for (const PersonHelp& row : recoards()) {
    if (row.id_ != MasterEnum::PersonHelp::None) byPerson.Add(static_cast<int32_t>(row.person_), &row);
  }
  *RecordsByPerson() = std::move(byPerson);
}

}  // namespace MasterData
