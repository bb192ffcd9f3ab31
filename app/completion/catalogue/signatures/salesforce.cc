#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"
#include "app/completion/catalogue/signatures/salesforce_commands.h"

namespace vorn::completion::signatures {

// The Salesforce CLI 2 answers to sfdx as to sf; its most used topics, from its command metadata.
Signature sfdx() {
  return record(
      "sfdx", "Develop for Salesforce",
      {flag({"-h", "--help"}, "Show help"), flag({"--version"}, "Print the version")}, {},
      {salesforce_org_commands(), salesforce_alias_commands(), salesforce_config_commands(),
       salesforce_project_commands(), salesforce_apex_commands(), salesforce_data_commands(),
       salesforce_sobject_commands(), salesforce_schema_commands(), salesforce_package_commands()});
}

}  // namespace vorn::completion::signatures
