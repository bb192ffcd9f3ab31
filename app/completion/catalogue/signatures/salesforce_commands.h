#pragma once

#include "app/completion/signatures/signature.h"

// The topics of the Salesforce CLI, each a subcommand of its record with every command and flag.
namespace vorn::completion::signatures {

Signature salesforce_org_commands();
Signature salesforce_alias_commands();
Signature salesforce_config_commands();
Signature salesforce_project_commands();
Signature salesforce_apex_commands();
Signature salesforce_data_commands();
Signature salesforce_sobject_commands();
Signature salesforce_schema_commands();
Signature salesforce_package_commands();

}  // namespace vorn::completion::signatures
