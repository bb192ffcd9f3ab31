#include "app/completion/catalogue/signatures/gcloud_commands.h"

// The names below are those the command tree of Google Cloud SDK 528 gives (gcloud meta
// cli-trees), leaving out hidden commands and flags.
namespace vorn::completion::signatures {
namespace {

constexpr GcloudGroup kGroups[] = {
    {"access-approval", "Manage Access Approval requests and settings"},
    {"access-context-manager", "Manage Access Context Manager resources"},
    {"active-directory", "Manage Managed Microsoft AD resources"},
    {"ai", "Manage entities in Vertex AI"},
    {"ai-platform", "Manage AI Platform jobs and models"},
    {"alloydb", "Create and manage AlloyDB databases"},
    {"alpha", "(ALPHA)  Alpha versions of gcloud commands"},
    {"anthos", "Anthos command Group"},
    {"api-gateway", "Manage Cloud API Gateway resources"},
    {"apigee", "Manage Apigee resources"},
    {"app", "Manage your App Engine deployments"},
    {"apphub", "Manage App Hub resources"},
    {"artifacts", "Manage Artifact Registry resources"},
    {"asset", "Manage the Cloud Asset Inventory"},
    {"assured", "Read and manipulate Assured Workloads data controls"},
    {"audit-manager", "Enroll resources, audit workloads and generate reports"},
    {"auth", "Manage oauth2 credentials for the Google Cloud CLI"},
    {"backup-dr", "Manage Backup and DR resources"},
    {"batch", "Manage Batch resources"},
    {"beta", "(BETA)  Beta versions of gcloud commands"},
    {"bigtable", "Manage your Cloud Bigtable storage"},
    {"billing", "Manage billing accounts and associate them with projects"},
    {"bms", "Manage Bare Metal Solution resources"},
    {"bq", "Manage Bq resources"},
    {"builds", "Create and manage builds for Google Cloud Build"},
    {"certificate-manager", "Manage SSL certificates for your Google Cloud projects"},
    {"cheat-sheet", "Display gcloud cheat sheet"},
    {"cloud-shell", "Manage Google Cloud Shell"},
    {"colab", "Manage Colab Enterprise resources"},
    {"components", "List, install, update, or remove Google Cloud CLI components"},
    {"composer", "Create and manage Cloud Composer Environments"},
    {"compute", "Create and manipulate Compute Engine resources"},
    {"config", "View and edit Google Cloud CLI properties"},
    {"container", "Deploy and manage clusters of machines for running containers"},
    {"data-catalog", "Manage Data Catalog resources"},
    {"database-migration", "Manage Database Migration Service resources"},
    {"dataflow", "Manage Google Cloud Dataflow resources"},
    {"dataplex", "Manage Dataplex resources"},
    {"dataproc", "Create and manage Google Cloud Dataproc clusters and jobs"},
    {"datastore", "Manage your Cloud Datastore resources"},
    {"datastream", "Manage Cloud Datastream resources"},
    {"deploy", "Create and manage Cloud Deploy resources"},
    {"deployment-manager", "Manage deployments of cloud resources"},
    {"developer-connect", "Manage Developer Connect resources"},
    {"dns", "Manage your Cloud DNS managed-zones and record-sets"},
    {"docker", "(DEPRECATED)  Enable Docker CLI access to Google Container Registry"},
    {"domains", "Manage domains for your Google Cloud projects"},
    {"edge-cache", "Manage Media CDN resources"},
    {"edge-cloud", "Manage edge-cloud resources"},
    {"emulators", "Set up your local development environment using emulators"},
    {"endpoints", "Create, enable and manage API services"},
    {"essential-contacts", "Manage Essential Contacts"},
    {"eventarc", "Manage Eventarc resources"},
    {"feedback", "Provide feedback to the Google Cloud CLI team"},
    {"filestore", "Create and manipulate Filestore resources"},
    {"firebase", "Work with Google Firebase"},
    {"firestore", "Manage your Cloud Firestore resources"},
    {"functions", "Manage Google Cloud Functions"},
    {"gemini", "Manage code repository index resources"},
    {"healthcare", "Manage Cloud Healthcare resources"},
    {"help", "Search gcloud help text"},
    {"iam", "Manage IAM service accounts and keys"},
    {"iap", "Manage IAP policies"},
    {"identity", "Manage Cloud Identity Groups and Memberships resources"},
    {"ids", "Manage Cloud IDS"},
    {"immersive-stream", "Manage Immersive Stream resources"},
    {"info", "Display information about the current gcloud environment"},
    {"infra-manager", "Manage Infra Manager resources"},
    {"init", "Initialize or reinitialize gcloud"},
    {"kms", "Manage cryptographic keys in the cloud"},
    {"logging", "Manage Cloud Logging"},
    {"looker", "Manage Looker resources"},
    {"lustre", "Manage Lustre resources"},
    {"managed-kafka",
     "Administer Managed Service for Apache Kafka clusters, topics, and consumer groups"},
    {"memcache", "Manage Cloud Memorystore Memcached resources"},
    {"memorystore", "Manage Memorystore resources"},
    {"metastore", "Manage Dataproc Metastore resources"},
    {"migration", "The root group for various Cloud Migration teams"},
    {"ml", "Use Google Cloud machine learning capabilities"},
    {"ml-engine", "Manage AI Platform jobs and models"},
    {"model-armor",
     "Model Armor is a service offering LLM-agnostic security and AI safety measures to mitigate "
     "risks associated with large language models (LLMs)"},
    {"monitoring", "Manage Cloud Monitoring dashboards"},
    {"netapp", "Create and manipulate Cloud NetApp Files resources"},
    {"network-connectivity", "Manage Network Connectivity Center resources"},
    {"network-management", "Manage Network Management resources"},
    {"network-security", "Manage Network Security resources"},
    {"network-services", "Manage Network Services resources"},
    {"notebooks", "Notebooks Command Group"},
    {"observability", "Manage Observability resources"},
    {"oracle-database", "Manage Oracle Database resources"},
    {"org-policies", "Create and manage Organization Policies"},
    {"organizations", "Create and manage Google Cloud Platform Organizations"},
    {"pam", "Manage Privileged Access Manager (PAM) entitlements and grants"},
    {"parametermanager",
     "Parameter Manager is a single source of truth to store, access and manage the lifecycle of "
     "your application parameters"},
    {"policy-intelligence",
     "A platform to help better understand, use, and manage policies at scale"},
    {"policy-troubleshoot", "Troubleshoot Google Cloud Platform policies"},
    {"preview", "(PREVIEW)  Preview versions of gcloud commands"},
    {"privateca", "Manage private Certificate Authorities on Google Cloud"},
    {"projects", "Create and manage project access policies"},
    {"publicca", "Manage accounts for Google Trust Services' Certificate Authority"},
    {"pubsub", "Manage Cloud Pub/Sub topics, subscriptions, and snapshots"},
    {"recaptcha", "Manage reCAPTCHA Enterprise Keys"},
    {"recommender", "Manage Cloud recommendations and recommendation rules"},
    {"redis", "Manage Cloud Memorystore Redis resources"},
    {"resource-manager", "Manage Cloud Resources"},
    {"run", "Manage your Cloud Run applications"},
    {"scc", "Manage Cloud SCC resources"},
    {"scheduler", "Manage Cloud Scheduler jobs and schedules"},
    {"secrets", "Manage secrets on Google Cloud"},
    {"service-directory", "Command groups for Service Directory"},
    {"service-extensions", "Manage Service Extensions resources"},
    {"services", "List, enable and disable APIs and services"},
    {"source", "Cloud git repository commands"},
    {"spanner", "Command groups for Cloud Spanner"},
    {"sql", "Create and manage Google Cloud SQL databases"},
    {"storage", "Create and manage Cloud Storage buckets and objects"},
    {"survey", "Invoke a customer satisfaction survey for Google Cloud CLI"},
    {"tasks", "Manage Cloud Tasks queues and tasks"},
    {"telco-automation", "Manage Telco Automation resources"},
    {"topic", "gcloud supplementary help"},
    {"transcoder", "Manage Transcoder jobs and job templates"},
    {"transfer", "Manage Transfer Service jobs, operations, and agents"},
    {"version", "Print version information for Google Cloud CLI components"},
    {"vmware", "Manage Google Cloud VMware Engine resources"},
    {"workbench", "Workbench Command Group"},
    {"workflows", "Manage your Cloud Workflows resources"},
    {"workspace-add-ons", "Manage Google Workspace Add-ons resources"},
    {"workstations", "Manage Cloud Workstations resources"},
};

constexpr GcloudCommand kCommands[] = {
    {"auth activate-service-account", "Authorize access to Google Cloud with a service account",
     "key-file password-file prompt-for-password! @account"},
    {"auth application-default", "Manage your active Application Default Credentials", ""},
    {"auth application-default login",
     "Acquire new user credentials to use for Application Default Credentials",
     "browser! client-id-file disable-quota-project! launch-browser! login-config scopes @account"},
    {"auth application-default print-access-token",
     "Print an access token for your current Application Default Credentials", "lifetime scopes"},
    {"auth application-default revoke",
     "Revoke previously generated Application Default Credentials", ""},
    {"auth application-default set-quota-project",
     "Update or add a quota project in application default credentials (ADC)", "@quota-project-id"},
    {"auth configure-docker", "Register gcloud as a Docker credential helper", "@registries"},
    {"auth enterprise-certificate-config", "Manage enterprise certificate configurations", ""},
    {"auth enterprise-certificate-config create", "Create enterprise certificate configurations",
     ""},
    {"auth enterprise-certificate-config create linux",
     "Create an enterprise-certificate configuration file for Linux",
     "ecp ecp-client label module output-file slot tls-offload user-pin"},
    {"auth enterprise-certificate-config create macos",
     "Create an enterprise-certificate configuration file for MacOS",
     "ecp ecp-client issuer keychain-type output-file tls-offload"},
    {"auth enterprise-certificate-config create windows",
     "Create an enterprise-certificate configuration file for Windows",
     "ecp ecp-client issuer output-file provider store tls-offload"},
    {"auth list", "Lists credentialed accounts", "filter filter-account limit page-size sort-by"},
    {"auth login", "Authorize gcloud to access the Cloud Platform with Google user credentials",
     "activate! brief! browser! cred-file enable-gdrive-access! force! launch-browser! "
     "login-config update-adc! @account"},
    {"auth print-access-token", "Print an access token for the specified account",
     "lifetime @account"},
    {"auth print-identity-token", "Print an identity token for the specified account",
     "audiences include-email! include-license! token-format=standard|full @account"},
    {"auth revoke", "Revoke access credentials for an account", "all! @accounts"},
    {"compute accelerator-types", "Read Compute Engine accelerator types", ""},
    {"compute accelerator-types describe", "Describe Compute Engine accelerator types",
     "zone @name"},
    {"compute accelerator-types list", "List Google Compute Engine accelerator types",
     "filter limit page-size sort-by uri!"},
    {"compute addresses", "Read and manipulate Compute Engine addresses", ""},
    {"compute addresses create", "Reserve IP addresses",
     "addresses description endpoint-type=VM|NETLB global! ip-version=IPV4|IPV6 network "
     "network-tier prefix-length "
     "purpose=VPC_PEERING|SHARED_LOADBALANCER_VIP|GCE_ENDPOINT|IPSEC_INTERCONNECT|PRIVATE_SERVICE_"
     "CONNECT region subnet @name"},
    {"compute addresses delete", "Release reserved IP addresses", "global! region @name"},
    {"compute addresses describe", "Display detailed information about a reserved static address",
     "global! region @name"},
    {"compute addresses list", "List addresses",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute addresses move", "Move an address to another project",
     "description global! new-name region target-project @name"},
    {"compute backend-buckets", "Read and manipulate backend buckets", ""},
    {"compute backend-buckets add-iam-policy-binding",
     "Add an IAM policy binding to a Compute Engine backend bucket", "member role @backend-bucket"},
    {"compute backend-buckets add-signed-url-key",
     "Add Cloud CDN Signed URL key to a backend bucket", "key-file key-name @backend-bucket-name"},
    {"compute backend-buckets create", "Create a backend bucket",
     "bypass-cache-on-request-headers cache-key-include-http-header "
     "cache-key-query-string-whitelist "
     "cache-mode=CACHE_ALL_STATIC|FORCE_CACHE_ALL|USE_ORIGIN_HEADERS client-ttl "
     "compression-mode=DISABLED|AUTOMATIC custom-response-header default-ttl description "
     "enable-cdn! gcs-bucket-name load-balancing-scheme=INTERNAL_MANAGED max-ttl negative-caching! "
     "negative-caching-policy request-coalescing! serve-while-stale signed-url-cache-max-age "
     "@backend-bucket-name"},
    {"compute backend-buckets delete", "Delete backend buckets", "@backend-bucket-name"},
    {"compute backend-buckets delete-signed-url-key",
     "Delete Cloud CDN Signed URL key from a backend bucket", "key-name @backend-bucket-name"},
    {"compute backend-buckets describe", "Describe a backend bucket", "@backend-bucket-name"},
    {"compute backend-buckets get-iam-policy",
     "Get the IAM policy for a Compute Engine backend bucket",
     "filter limit page-size sort-by @backend-bucket"},
    {"compute backend-buckets list", "List Google Compute Engine backend buckets",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute backend-buckets remove-iam-policy-binding",
     "Remove an IAM policy binding from a Compute Engine backend bucket",
     "member role @backend-bucket"},
    {"compute backend-buckets set-iam-policy",
     "Set the IAM policy binding for a Compute Engine backend bucket",
     "@backend-bucket @policy-file"},
    {"compute backend-buckets update", "Update a backend bucket",
     "bypass-cache-on-request-headers cache-key-include-http-header "
     "cache-key-query-string-whitelist "
     "cache-mode=CACHE_ALL_STATIC|FORCE_CACHE_ALL|USE_ORIGIN_HEADERS client-ttl "
     "compression-mode=DISABLED|AUTOMATIC custom-response-header default-ttl description "
     "edge-security-policy enable-cdn! gcs-bucket-name max-ttl negative-caching! "
     "negative-caching-policy no-custom-response-headers? no-negative-caching-policies? "
     "request-coalescing! serve-while-stale signed-url-cache-max-age @backend-bucket-name"},
    {"compute backend-services", "List, create, and delete backend services", ""},
    {"compute backend-services add-backend", "Add a backend to a backend service",
     "balancing-mode=CONNECTION|CUSTOM_METRICS|RATE|UTILIZATION capacity-scaler custom-metrics "
     "custom-metrics-file description failover! global! global-network-endpoint-group! "
     "instance-group instance-group-region instance-group-zone max-connections "
     "max-connections-per-endpoint max-connections-per-instance max-rate max-rate-per-endpoint "
     "max-rate-per-instance max-utilization network-endpoint-group network-endpoint-group-region "
     "network-endpoint-group-zone preference=DEFAULT|PREFERRED region @backend-service-name"},
    {"compute backend-services add-iam-policy-binding",
     "Add an IAM policy binding to a Compute Engine backend service",
     "global! member region role @backend-service-name"},
    {"compute backend-services add-service-bindings", "Add service bindings to a backend service",
     "global! region service-bindings @backend-service-name"},
    {"compute backend-services add-signed-url-key",
     "Add Cloud CDN Signed URL key to a backend service",
     "key-file key-name @backend-service-name"},
    {"compute backend-services create", "Create a backend service",
     "affinity-cookie-name affinity-cookie-path affinity-cookie-ttl "
     "bypass-cache-on-request-headers cache-key-include-host! cache-key-include-http-header "
     "cache-key-include-named-cookie cache-key-include-protocol! cache-key-include-query-string! "
     "cache-key-query-string-blacklist cache-key-query-string-whitelist "
     "cache-mode=CACHE_ALL_STATIC|FORCE_CACHE_ALL|USE_ORIGIN_HEADERS client-ttl "
     "compression-mode=DISABLED|AUTOMATIC connection-drain-on-failover! "
     "connection-draining-timeout "
     "connection-persistence-on-unhealthy-backends=DEFAULT_FOR_PROTOCOL|NEVER_PERSIST|ALWAYS_"
     "PERSIST custom-metrics custom-metrics-file custom-request-header custom-response-header "
     "default-ttl description drop-traffic-if-unhealthy! enable-cdn! enable-logging! "
     "enable-strong-affinity! failover-ratio global! global-health-checks! health-checks "
     "health-checks-region http-health-checks https-health-checks iap idle-timeout-sec "
     "ip-address-selection-policy=IPV4_ONLY|PREFER_IPV6|IPV6_ONLY "
     "load-balancing-scheme=INTERNAL|EXTERNAL|INTERNAL_SELF_MANAGED|EXTERNAL_MANAGED|INTERNAL_"
     "MANAGED "
     "locality-lb-policy=INVALID_LB_POLICY|ROUND_ROBIN|LEAST_REQUEST|RING_HASH|RANDOM|ORIGINAL_"
     "DESTINATION|MAGLEV|WEIGHTED_MAGLEV|WEIGHTED_ROUND_ROBIN "
     "logging-optional=EXCLUDE_ALL_OPTIONAL|INCLUDE_ALL_OPTIONAL|CUSTOM logging-optional-fields "
     "logging-sample-rate max-ttl negative-caching! negative-caching-policy network port-name "
     "protocol region request-coalescing! serve-while-stale service-bindings service-lb-policy "
     "session-affinity=CLIENT_IP|CLIENT_IP_NO_DESTINATION|CLIENT_IP_PORT_PROTO|CLIENT_IP_PROTO|"
     "GENERATED_COOKIE|HEADER_FIELD|HTTP_COOKIE|NONE|STRONG_COOKIE_AFFINITY "
     "signed-url-cache-max-age subsetting-policy=NONE|CONSISTENT_HASH_SUBSETTING timeout "
     "tracking-mode=PER_CONNECTION|PER_SESSION @backend-service-name"},
    {"compute backend-services delete", "Delete backend services",
     "global! region @backend-service-name"},
    {"compute backend-services delete-signed-url-key",
     "Delete Cloud CDN Signed URL key from a backend service", "key-name @backend-service-name"},
    {"compute backend-services describe", "Display detailed information about a backend service",
     "global! region @backend-service-name"},
    {"compute backend-services edit", "Modify a backend service",
     "global! region @backend-service-name"},
    {"compute backend-services export", "Export a backend service",
     "destination global! region @backend-service-name"},
    {"compute backend-services get-health", "Get backend health statuses from a backend service",
     "filter global! limit page-size region sort-by uri! @backend-service-name"},
    {"compute backend-services get-iam-policy",
     "Get the IAM policy for a Compute Engine backend service",
     "filter global! limit page-size region sort-by uri! @backend-service-name"},
    {"compute backend-services import", "Import a backend service",
     "global! region source @backend-service-name"},
    {"compute backend-services list", "List Google Compute Engine backend services",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute backend-services list-usable", "List usable backend services",
     "filter global! limit page-size region sort-by uri! @backend-service-name"},
    {"compute backend-services remove-backend", "Remove a backend from a backend service",
     "global! global-network-endpoint-group! instance-group instance-group-region "
     "instance-group-zone network-endpoint-group network-endpoint-group-region "
     "network-endpoint-group-zone region @backend-service-name"},
    {"compute backend-services remove-iam-policy-binding",
     "Remove an IAM policy binding from a Compute Engine backend service",
     "global! member region role @backend-service-name"},
    {"compute backend-services remove-service-bindings",
     "Remove service bindings from a backend service",
     "global! region service-bindings @backend-service-name"},
    {"compute backend-services set-iam-policy",
     "Set the IAM policy binding for a Compute Engine backend service",
     "global! region @backend-service-name @policy-file"},
    {"compute backend-services update", "Update a backend service",
     "affinity-cookie-name affinity-cookie-path affinity-cookie-ttl "
     "bypass-cache-on-request-headers cache-key-include-host! cache-key-include-http-header "
     "cache-key-include-named-cookie cache-key-include-protocol! cache-key-include-query-string! "
     "cache-key-query-string-blacklist cache-key-query-string-whitelist "
     "cache-mode=CACHE_ALL_STATIC|FORCE_CACHE_ALL|USE_ORIGIN_HEADERS clear-custom-metrics! "
     "clear-external-managed-migration-state! client-ttl compression-mode=DISABLED|AUTOMATIC "
     "connection-drain-on-failover! connection-draining-timeout "
     "connection-persistence-on-unhealthy-backends=DEFAULT_FOR_PROTOCOL|NEVER_PERSIST|ALWAYS_"
     "PERSIST custom-metrics custom-metrics-file custom-request-header custom-response-header "
     "default-ttl description drop-traffic-if-unhealthy! edge-security-policy enable-cdn! "
     "enable-logging! enable-strong-affinity! "
     "external-managed-migration-state=PREPARE|TEST_BY_PERCENTAGE|TEST_ALL_TRAFFIC "
     "external-managed-migration-testing-percentage failover-ratio global! global-health-checks! "
     "health-checks health-checks-region http-health-checks https-health-checks iap "
     "idle-timeout-sec ip-address-selection-policy=IPV4_ONLY|PREFER_IPV6|IPV6_ONLY "
     "load-balancing-scheme=EXTERNAL|EXTERNAL_MANAGED "
     "locality-lb-policy=INVALID_LB_POLICY|ROUND_ROBIN|LEAST_REQUEST|RING_HASH|RANDOM|ORIGINAL_"
     "DESTINATION|MAGLEV|WEIGHTED_MAGLEV|WEIGHTED_ROUND_ROBIN "
     "logging-optional=EXCLUDE_ALL_OPTIONAL|INCLUDE_ALL_OPTIONAL|CUSTOM logging-optional-fields "
     "logging-sample-rate max-ttl negative-caching! negative-caching-policy "
     "no-custom-request-headers? no-custom-response-headers? no-negative-caching-policies? "
     "port-name protocol region request-coalescing! security-policy serve-while-stale "
     "service-bindings service-lb-policy "
     "session-affinity=CLIENT_IP|CLIENT_IP_NO_DESTINATION|CLIENT_IP_PORT_PROTO|CLIENT_IP_PROTO|"
     "GENERATED_COOKIE|HEADER_FIELD|HTTP_COOKIE|NONE|STRONG_COOKIE_AFFINITY "
     "signed-url-cache-max-age subsetting-policy=NONE|CONSISTENT_HASH_SUBSETTING timeout "
     "tracking-mode=PER_CONNECTION|PER_SESSION @backend-service-name"},
    {"compute backend-services update-backend",
     "Update an existing backend of a load balancer or Traffic Director",
     "balancing-mode=CONNECTION|CUSTOM_METRICS|RATE|UTILIZATION capacity-scaler "
     "clear-custom-metrics! custom-metrics custom-metrics-file description failover! global! "
     "instance-group instance-group-region instance-group-zone max-connections "
     "max-connections-per-endpoint max-connections-per-instance max-rate max-rate-per-endpoint "
     "max-rate-per-instance max-utilization network-endpoint-group network-endpoint-group-zone "
     "preference=DEFAULT|PREFERRED region @backend-service-name"},
    {"compute commitments", "Manage Compute Engine commitments", ""},
    {"compute commitments create", "Create Compute Engine commitments",
     "accelerator auto-renew! custom-end-time existing-reservation local-ssd machine-type "
     "merge-source-commitments min-cpu-platform plan=12-month|36-month region "
     "require-specific-reservation! reservation reservation-zone reservations-from-file "
     "resource-policies resources resources-accelerator share-setting=local|projects share-with "
     "split-source-commitment "
     "type=accelerator-optimized|accelerator-optimized-a3|accelerator-optimized-a3-mega|"
     "accelerator-optimized-a3-ultra|accelerator-optimized-a4|compute-optimized|compute-optimized-"
     "c2d|compute-optimized-c3|compute-optimized-c3d|compute-optimized-h3|compute-optimized-h4d|"
     "general-purpose|general-purpose-c4|general-purpose-c4a|general-purpose-c4d|general-purpose-"
     "e2|general-purpose-n2|general-purpose-n2d|general-purpose-n4|general-purpose-t2d|graphics-"
     "optimized|memory-optimized|memory-optimized-m3|memory-optimized-m4|memory-optimized-m4-6tb|"
     "memory-optimized-x4-16tb|memory-optimized-x4-24tb|memory-optimized-x4-32tb|storage-optimized-"
     "z3 vm-count @commitment"},
    {"compute commitments create-license", "Create Compute Engine license-based commitments",
     "amount cores-per-license license plan=12-month|36-month region @commitment"},
    {"compute commitments describe", "Describe a Compute Engine commitment", "region @commitment"},
    {"compute commitments list", "List Compute Engine commitments",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute commitments update", "Update Compute Engine commitments",
     "auto-renew! custom-end-time plan=36-month region @commitment"},
    {"compute config-ssh", "Populate SSH config files with Host entries from each instance",
     "dry-run! force-key-file-overwrite! remove! ssh-config-file ssh-key-file"},
    {"compute connect-to-serial-port", "Connect to the serial port of an instance",
     "dry-run! extra-args force-key-file-overwrite! location port ssh-key-expiration "
     "ssh-key-expire-after ssh-key-file zone @user-host"},
    {"compute copy-files", "Copy files to and from Google Compute Engine virtual machines via scp",
     "dry-run! force-key-file-overwrite! plain! ssh-key-expiration ssh-key-expire-after "
     "ssh-key-file strict-host-key-checking=yes|no|ask zone @sources @destination"},
    {"compute diagnose", "Debugging tools for Compute Engine virtual machine instances", ""},
    {"compute diagnose export-logs",
     "Triggers instance to gather logs and upload them to a Cloud Storage Bucket",
     "collect-process-traces! zone @instance-name"},
    {"compute diagnose routes", "Routes to/from Compute Engine virtual machine instances",
     "container dry-run! external-route-ip force-key-file-overwrite! plain! regexp "
     "reverse-traceroute! ssh-flag ssh-key-expiration ssh-key-expire-after ssh-key-file "
     "strict-host-key-checking=yes|no|ask user zones @names @traceroute-args"},
    {"compute disk-types", "Read Compute Engine virtual disk types", ""},
    {"compute disk-types describe", "Describe a Compute Engine disk type", "zone @disk-type"},
    {"compute disk-types list", "List Google Compute Engine disk types",
     "filter limit page-size regexp sort-by uri! zones @names"},
    {"compute disks", "Read and manipulate Compute Engine disks", ""},
    {"compute disks add-iam-policy-binding", "Add IAM policy binding to a Compute Engine disk",
     "condition condition-from-file member role zone @disk"},
    {"compute disks add-labels", "Add labels to Google Compute Engine persistent disks",
     "labels region zone @disk-name"},
    {"compute disks add-resource-policies", "Add resource policies to a Compute Engine disk",
     "region resource-policies zone @disk-name"},
    {"compute disks bulk",
     "Manipulate multiple Compute Engine disks with single command executions", ""},
    {"compute disks bulk create", "Create multiple Compute Engine disks",
     "region source-consistency-group-policy zone"},
    {"compute disks convert",
     "Convert a Compute Engine Persistent Disk volume to a Hyperdisk volume",
     "kms-key kms-keyring kms-location kms-project region target-disk-type zone @disk-name"},
    {"compute disks create", "Create Compute Engine persistent disks",
     "access-mode=READ_ONLY_MANY|READ_WRITE_MANY|READ_WRITE_SINGLE architecture=ARM64|X86_64 "
     "confidential-compute! csek-key-file description guest-os-features image image-family "
     "image-family-scope=zonal|global image-project kms-key kms-keyring kms-location kms-project "
     "labels licenses primary-disk primary-disk-project primary-disk-region primary-disk-zone "
     "provisioned-iops provisioned-throughput region replica-zones require-csek-key-create! "
     "resource-policies size source-disk source-disk-region source-disk-zone "
     "source-instant-snapshot source-snapshot storage-pool type zone @disk-name"},
    {"compute disks delete", "Delete a Compute Engine disk", "region zone @disk-name"},
    {"compute disks describe", "Describe a Compute Engine disk", "region zone @disk-name"},
    {"compute disks get-iam-policy", "Get the IAM policy for a Compute Engine disk",
     "filter limit page-size sort-by zone @disk"},
    {"compute disks list", "List Google Compute Engine disks",
     "filter limit page-size regexp regions sort-by uri! zones @names"},
    {"compute disks move", "Move a disk between zones", "async! destination-zone zone @disk-name"},
    {"compute disks remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine disk",
     "all! condition condition-from-file member role zone @disk"},
    {"compute disks remove-labels", "Remove labels from Google Compute Engine persistent disks",
     "all! labels region zone @disk-name"},
    {"compute disks remove-resource-policies",
     "Remove resource policies from a Compute Engine disk",
     "region resource-policies zone @disk-name"},
    {"compute disks resize", "Resize a disk or disks", "region size zone @disk-name"},
    {"compute disks set-iam-policy", "Set the IAM policy for a Compute Engine disk",
     "zone @disk @policy-file"},
    {"compute disks snapshot", "Create snapshots of Compute Engine persistent disks",
     "async! chain-name csek-key-file description guest-flush! labels region snapshot-names "
     "storage-location zone @disk-name"},
    {"compute disks start-async-replication",
     "Start asynchronous replication on a Compute Engine persistent disk",
     "region secondary-disk secondary-disk-project secondary-disk-region secondary-disk-zone zone "
     "@disk-name"},
    {"compute disks stop-async-replication",
     "Stop async replication on a Compute Engine persistent disk", "region zone @disk-name"},
    {"compute disks stop-group-async-replication",
     "Consistently stops a group of asynchronously replicating disks",
     "region zone @disk-consistency-group-policy"},
    {"compute disks update", "Update a Compute Engine persistent disk",
     "access-mode=READ_ONLY_MANY|READ_WRITE_MANY|READ_WRITE_SINGLE append-licenses "
     "clear-architecture! clear-labels! provisioned-iops provisioned-throughput region "
     "remove-labels remove-licenses replace-license size update-architecture=ARM64|X86_64 "
     "update-labels zone @disk-name"},
    {"compute external-vpn-gateways", "List, create, delete and update External VPN Gateways", ""},
    {"compute external-vpn-gateways create", "Create a new Compute Engine external VPN gateway",
     "description interfaces @name"},
    {"compute external-vpn-gateways delete", "Delete a Compute Engine external VPN gateway",
     "@name"},
    {"compute external-vpn-gateways describe", "Describe a Compute Engine external VPN gateway",
     "@name"},
    {"compute external-vpn-gateways list", "List Google Compute Engine external VPN gateways",
     "filter limit page-size sort-by uri!"},
    {"compute external-vpn-gateways update", "Update a Compute Engine external VPN gateway",
     "clear-labels! remove-labels update-labels @name"},
    {"compute firewall-policies", "Manage Compute Engine organization firewall policies", ""},
    {"compute firewall-policies associations",
     "Read and manipulate Compute Engine organization firewall policy associations", ""},
    {"compute firewall-policies associations create",
     "Create a new association between a firewall policy and an organization or folder resource",
     "firewall-policy folder name organization replace-association-on-target!"},
    {"compute firewall-policies associations delete",
     "Delete a Compute Engine organization firewall policy association",
     "firewall-policy organization @name"},
    {"compute firewall-policies associations list",
     "List the associations of an organization or folder resource",
     "filter folder limit organization page-size sort-by uri!"},
    {"compute firewall-policies clone-rules",
     "Replace the rules of a Compute Engine organization firewall policy with rules from another "
     "policy",
     "organization source-firewall-policy @firewall-policy"},
    {"compute firewall-policies create", "Create a Compute Engine organization firewall policy",
     "description folder organization short-name"},
    {"compute firewall-policies delete", "Delete a Compute Engine organization firewall policy",
     "organization @firewall-policy"},
    {"compute firewall-policies describe", "Describe a Compute Engine organization firewall policy",
     "organization @firewall-policy"},
    {"compute firewall-policies export-rules",
     "Export Compute Engine organization firewall policy rules",
     "destination organization @firewall-policy"},
    {"compute firewall-policies import-rules",
     "Import Compute Engine organization firewall policy rules",
     "organization source @firewall-policy"},
    {"compute firewall-policies list", "List Compute Engine organization firewall policies",
     "filter folder limit organization page-size regexp sort-by uri! @names"},
    {"compute firewall-policies list-rules",
     "List the rules of a Compute Engine organization firewall policy",
     "filter limit organization page-size regexp sort-by uri! @firewall-policy @names"},
    {"compute firewall-policies move", "Move a Compute Engine organization firewall policy",
     "folder organization @firewall-policy"},
    {"compute firewall-policies rules",
     "Read and manipulate Compute Engine organization firewall policy rules", ""},
    {"compute firewall-policies rules create", "Creates a Compute Engine firewall policy rule",
     "action=allow|deny|goto_next|apply_security_profile_group description dest-address-groups "
     "dest-fqdns dest-ip-ranges dest-region-codes dest-threat-intelligence "
     "direction=INGRESS|EGRESS disabled! enable-logging! firewall-policy layer4-configs "
     "organization security-profile-group src-address-groups src-fqdns src-ip-ranges "
     "src-region-codes src-secure-tags src-threat-intelligence target-resources target-secure-tags "
     "target-service-accounts tls-inspect! @priority"},
    {"compute firewall-policies rules delete",
     "Deletes a Compute Engine organization firewall policy rule",
     "firewall-policy organization @priority"},
    {"compute firewall-policies rules describe",
     "Describes a Compute Engine organization firewall policy rule",
     "firewall-policy organization @priority"},
    {"compute firewall-policies rules update", "Updates a Compute Engine firewall policy rule",
     "action=allow|deny|goto_next|apply_security_profile_group description dest-address-groups "
     "dest-fqdns dest-ip-ranges dest-region-codes dest-threat-intelligence "
     "direction=INGRESS|EGRESS disabled! enable-logging! firewall-policy layer4-configs "
     "new-priority organization security-profile-group src-address-groups src-fqdns src-ip-ranges "
     "src-region-codes src-secure-tags src-threat-intelligence target-resources target-secure-tags "
     "target-service-accounts tls-inspect! @priority"},
    {"compute firewall-policies update", "Update a Compute Engine organization firewall policy",
     "description organization @firewall-policy"},
    {"compute firewall-rules", "List, create, update, and delete Compute Engine firewall rules",
     ""},
    {"compute firewall-rules create", "Create a Compute Engine firewall rule",
     "action=ALLOW|DENY allow description destination-ranges direction=INGRESS|EGRESS|IN|OUT "
     "disabled! enable-logging! logging-metadata=exclude-all|include-all network priority "
     "resource-manager-tags rules source-ranges source-service-accounts source-tags "
     "target-service-accounts target-tags @name"},
    {"compute firewall-rules delete", "Delete Compute Engine firewall rules", "@name"},
    {"compute firewall-rules describe", "Describe a Compute Engine firewall rule", "@name"},
    {"compute firewall-rules list", "List Compute Engine firewall rules",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute firewall-rules update", "Update a firewall rule",
     "allow description destination-ranges disabled! enable-logging! "
     "logging-metadata=exclude-all|include-all priority rules source-ranges "
     "source-service-accounts source-tags target-service-accounts target-tags @name"},
    {"compute forwarding-rules",
     "Read and manipulate traffic forwarding rules to network load balancers", ""},
    {"compute forwarding-rules create",
     "Create a forwarding rule to direct network traffic to a load balancer",
     "address address-region allow-global-access! allow-psc-global-access! backend-service "
     "backend-service-region description disable-automate-dns-zone! global! global-address! "
     "global-backend-service! global-target-http-proxy! global-target-https-proxy! "
     "global-target-tcp-proxy! ip-collection ip-collection-region "
     "ip-protocol=AH|ESP|ICMP|SCTP|TCP|UDP|L3_DEFAULT ip-version=IPV4|IPV6 is-mirroring-collector! "
     "load-balancing-scheme=EXTERNAL|EXTERNAL_MANAGED|INTERNAL|INTERNAL_MANAGED|INTERNAL_SELF_"
     "MANAGED network network-tier port-range ports region service-directory-registration "
     "service-label source-ip-ranges subnet subnet-region target-google-apis-bundle "
     "target-grpc-proxy target-http-proxy target-http-proxy-region target-https-proxy "
     "target-https-proxy-region target-instance target-instance-zone target-pool "
     "target-pool-region target-service-attachment target-service-attachment-region "
     "target-ssl-proxy target-tcp-proxy target-tcp-proxy-region target-vpn-gateway "
     "target-vpn-gateway-region @name"},
    {"compute forwarding-rules delete", "Delete forwarding rules", "global! region @name"},
    {"compute forwarding-rules describe", "Display detailed information about a forwarding rule",
     "global! region @name"},
    {"compute forwarding-rules export", "Export a forwarding rule",
     "destination global! region @name"},
    {"compute forwarding-rules import", "Import a forwarding rule", "global! region source @name"},
    {"compute forwarding-rules list", "List Google Compute Engine forwarding rules",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute forwarding-rules set-target",
     "Modify a forwarding rule to direct network traffic to a new target",
     "backend-service backend-service-region global! global-backend-service! "
     "global-target-http-proxy! global-target-https-proxy! global-target-tcp-proxy! "
     "load-balancing-scheme=EXTERNAL|EXTERNAL_MANAGED|INTERNAL|INTERNAL_MANAGED|INTERNAL_SELF_"
     "MANAGED network region subnet subnet-region target-grpc-proxy target-http-proxy "
     "target-http-proxy-region target-https-proxy target-https-proxy-region target-instance "
     "target-instance-zone target-pool target-pool-region target-ssl-proxy target-tcp-proxy "
     "target-tcp-proxy-region target-vpn-gateway target-vpn-gateway-region @name"},
    {"compute forwarding-rules update", "Update a Compute Engine forwarding rule",
     "allow-global-access! allow-psc-global-access! "
     "clear-external-managed-backend-bucket-migration-state! clear-labels! "
     "external-managed-backend-bucket-migration-state=PREPARE|TEST_BY_PERCENTAGE|TEST_ALL_TRAFFIC "
     "external-managed-backend-bucket-migration-testing-percentage global! "
     "load-balancing-scheme=EXTERNAL|EXTERNAL_MANAGED region remove-labels source-ip-ranges "
     "update-labels @name"},
    {"compute health-checks", "Read and manipulate health checks for load balanced instances", ""},
    {"compute health-checks create",
     "Create (non-legacy) health checks for load balanced instances", ""},
    {"compute health-checks create grpc",
     "Create a gRPC health check to monitor load balanced instances",
     "check-interval description enable-logging! global! grpc-service-name healthy-threshold port "
     "region timeout unhealthy-threshold use-serving-port! @name"},
    {"compute health-checks create http",
     "Create a HTTP health check to monitor load balanced instances",
     "check-interval description enable-logging! global! healthy-threshold host port port-name "
     "proxy-header=NONE|PROXY_V1 region request-path response source-regions timeout "
     "unhealthy-threshold use-serving-port! @name"},
    {"compute health-checks create http2",
     "Create a HTTP2 health check to monitor load balanced instances",
     "check-interval description enable-logging! global! healthy-threshold host port port-name "
     "proxy-header=NONE|PROXY_V1 region request-path response timeout unhealthy-threshold "
     "use-serving-port! @name"},
    {"compute health-checks create https",
     "Create a HTTPS health check to monitor load balanced instances",
     "check-interval description enable-logging! global! healthy-threshold host port port-name "
     "proxy-header=NONE|PROXY_V1 region request-path response source-regions timeout "
     "unhealthy-threshold use-serving-port! @name"},
    {"compute health-checks create ssl",
     "Create a SSL health check to monitor load balanced instances",
     "check-interval description enable-logging! global! healthy-threshold port port-name "
     "proxy-header=NONE|PROXY_V1 region request response timeout unhealthy-threshold "
     "use-serving-port! @name"},
    {"compute health-checks create tcp",
     "Create a TCP health check to monitor load balanced instances",
     "check-interval description enable-logging! global! healthy-threshold port port-name "
     "proxy-header=NONE|PROXY_V1 region request response source-regions timeout "
     "unhealthy-threshold use-serving-port! @name"},
    {"compute health-checks delete", "Delete health checks", "global! region @name"},
    {"compute health-checks describe", "Display detailed information about a health check",
     "global! region @name"},
    {"compute health-checks list", "List Google Compute Engine health checks",
     "filter global! limit page-size protocol regexp regions sort-by uri! @names"},
    {"compute health-checks update", "Update health checks for load balanced instances", ""},
    {"compute health-checks update grpc", "Update a gRPC health check",
     "check-interval description enable-logging! global! grpc-service-name healthy-threshold port "
     "region timeout unhealthy-threshold use-serving-port! @name"},
    {"compute health-checks update http", "Update a HTTP health check",
     "check-interval description enable-logging! global! healthy-threshold host port port-name "
     "proxy-header=NONE|PROXY_V1 region request-path response source-regions timeout "
     "unhealthy-threshold use-serving-port! @name"},
    {"compute health-checks update http2", "Update a HTTP2 health check",
     "check-interval description enable-logging! global! healthy-threshold host port port-name "
     "proxy-header=NONE|PROXY_V1 region request-path response timeout unhealthy-threshold "
     "use-serving-port! @name"},
    {"compute health-checks update https", "Update a HTTPS health check",
     "check-interval description enable-logging! global! healthy-threshold host port port-name "
     "proxy-header=NONE|PROXY_V1 region request-path response source-regions timeout "
     "unhealthy-threshold use-serving-port! @name"},
    {"compute health-checks update ssl", "Update a SSL health check",
     "check-interval description enable-logging! global! healthy-threshold port port-name "
     "proxy-header=NONE|PROXY_V1 region request response timeout unhealthy-threshold "
     "use-serving-port! @name"},
    {"compute health-checks update tcp", "Update a TCP health check",
     "check-interval description enable-logging! global! healthy-threshold port port-name "
     "proxy-header=NONE|PROXY_V1 region request response source-regions timeout "
     "unhealthy-threshold use-serving-port! @name"},
    {"compute http-health-checks",
     "Read and manipulate HTTP health checks for load balanced instances", ""},
    {"compute http-health-checks create", "Create a legacy HTTP health check",
     "check-interval description healthy-threshold host port request-path timeout "
     "unhealthy-threshold @name"},
    {"compute http-health-checks delete", "Delete HTTP health checks", "@name"},
    {"compute http-health-checks describe",
     "Display detailed information about an HTTP health check", "@name"},
    {"compute http-health-checks list", "List Google Compute Engine health checks",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute http-health-checks update", "Update a legacy HTTP health check",
     "check-interval description healthy-threshold host port request-path timeout "
     "unhealthy-threshold @name"},
    {"compute https-health-checks",
     "Read and manipulate HTTPS health checks for load balanced instances", ""},
    {"compute https-health-checks create", "Create a legacy HTTPS health check",
     "check-interval description healthy-threshold host port request-path timeout "
     "unhealthy-threshold @name"},
    {"compute https-health-checks delete", "Delete HTTPS health checks", "@name"},
    {"compute https-health-checks describe",
     "Display detailed information about an HTTPS health check", "@name"},
    {"compute https-health-checks list", "List Google Compute Engine HTTPS health checks",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute https-health-checks update", "Update a legacy HTTPS health check",
     "check-interval description healthy-threshold host port request-path timeout "
     "unhealthy-threshold @name"},
    {"compute images", "List, create, and delete Compute Engine images", ""},
    {"compute images add-iam-policy-binding", "Add IAM policy binding to a Compute Engine image",
     "condition condition-from-file member role @image"},
    {"compute images add-labels", "Add labels to Google Compute Engine images",
     "labels @image-name"},
    {"compute images create", "Create Compute Engine images",
     "architecture=ARM64|X86_64 csek-key-file description family forbidden-database-file force! "
     "guest-os-features key-exchange-key-file kms-key kms-keyring kms-location kms-project labels "
     "licenses platform-key-file require-csek-key-create! signature-database-file source-disk "
     "source-disk-project source-disk-zone source-image source-image-family source-image-project "
     "source-snapshot source-uri storage-location @image-name"},
    {"compute images delete", "Delete Compute Engine images", "@image-name"},
    {"compute images deprecate", "Manage deprecation status of Compute Engine images",
     "delete-in delete-on deprecate-in deprecate-on obsolete-in obsolete-on replacement "
     "state=ACTIVE|DELETED|DEPRECATED|OBSOLETE @image-name"},
    {"compute images describe", "Describe a Compute Engine image", "@image-name"},
    {"compute images describe-from-family", "Describe the latest image from an image family",
     "zone @image-name"},
    {"compute images export", "Export a Compute Engine image",
     "async! cloudbuild-service-account compute-service-account destination-uri export-format "
     "image image-family image-project log-location network subnet timeout zone"},
    {"compute images get-iam-policy", "Get the IAM policy for a Compute Engine image",
     "filter limit page-size sort-by @image"},
    {"compute images import", "(DEPRECATED)  Import an image into Compute Engine",
     "async! aws-access-key-id aws-ami-export-location aws-ami-id aws-region aws-secret-access-key "
     "aws-session-token aws-source-ami-file-path byol! cloudbuild-service-account "
     "compute-service-account data-disk! description family guest-environment! guest-os-features "
     "log-location network no-address? os source-file source-image storage-location subnet timeout "
     "zone @image-name"},
    {"compute images list", "List Google Compute Engine images",
     "filter limit page-size preview-images! regexp show-deprecated! sort-by standard-images! uri! "
     "@names"},
    {"compute images remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine image",
     "all! condition condition-from-file member role @image"},
    {"compute images remove-labels", "Remove labels from Google Compute Engine images",
     "all! labels @image-name"},
    {"compute images set-iam-policy", "Set the IAM policy for a Compute Engine image",
     "@image @policy-file"},
    {"compute images update", "Update a Compute Engine image",
     "architecture=ARM64|X86_64 clear-labels! description family remove-labels update-labels "
     "@image-name"},
    {"compute instance-groups", "Read and manipulate Compute Engine instance groups", ""},
    {"compute instance-groups describe", "Display detailed information about an instance group",
     "region zone @name"},
    {"compute instance-groups get-named-ports",
     "Lists the named ports for an instance group resource",
     "filter limit page-size region sort-by uri! zone @name"},
    {"compute instance-groups list", "List Google Compute Engine instance groups",
     "filter limit only-managed! only-unmanaged! page-size regexp regions sort-by uri! zones "
     "@names"},
    {"compute instance-groups list-instances", "List instances present in the instance group",
     "filter limit page-size regexp region sort-by uri! zone @name"},
    {"compute instance-groups managed",
     "Read and manipulate Compute Engine managed instance groups", ""},
    {"compute instance-groups managed abandon-instances",
     "Abandon instances owned by a managed instance group", "instances region zone @name"},
    {"compute instance-groups managed all-instances-config",
     "Override instance template settings for all instances in a managed instance group", ""},
    {"compute instance-groups managed all-instances-config delete",
     "Delete values defined in the all-instances configuration of a managed instance group",
     "labels metadata region zone @name"},
    {"compute instance-groups managed all-instances-config update",
     "Update the all-instances configuration of a managed instance group",
     "labels metadata region zone @name"},
    {"compute instance-groups managed create", "Create a Compute Engine managed instance group",
     "base-instance-name default-action-on-vm-failure=do-nothing|repair description "
     "force-update-on-repair! health-check http-health-check https-health-check initial-delay "
     "instance-redistribution-type=none|proactive instance-selection "
     "instance-selection-machine-types list-managed-instances-results=pageless|paginated region "
     "size standby-policy-initial-delay standby-policy-mode=manual|scale-out-pool stateful-disk "
     "stateful-external-ip stateful-internal-ip stopped-size suspended-size "
     "target-distribution-shape=any|any-single-zone|balanced|even target-pool template "
     "update-policy-max-surge update-policy-max-unavailable "
     "update-policy-minimal-action=none|refresh|replace|restart "
     "update-policy-most-disruptive-action=none|refresh|replace|restart "
     "update-policy-replacement-method=recreate|substitute "
     "update-policy-type=opportunistic|proactive workload-policy zone zones @name"},
    {"compute instance-groups managed create-instance",
     "Create a new virtual machine instance in a managed instance group with a defined name and "
     "optionally its stateful configuration",
     "instance region stateful-disk stateful-external-ip stateful-internal-ip stateful-metadata "
     "zone @name"},
    {"compute instance-groups managed delete", "Delete Compute Engine managed instance groups",
     "region zone @names"},
    {"compute instance-groups managed delete-instances",
     "Delete instances that are managed by a managed instance group",
     "instances region skip-instances-on-validation-error! zone @name"},
    {"compute instance-groups managed describe",
     "Display detailed information about an instance group", "region zone @name"},
    {"compute instance-groups managed describe-instance",
     "Describe an instance in a managed instance group", "instance region zone @name"},
    {"compute instance-groups managed get-named-ports",
     "Lists the named ports for an instance group resource",
     "filter limit page-size region sort-by uri! zone @name"},
    {"compute instance-groups managed instance-configs",
     "Manage instance-specific settings in a managed instance group", ""},
    {"compute instance-groups managed instance-configs create",
     "Create a per-instance config for an instance in a managed instance group",
     "instance instance-update-minimal-action=none|refresh|replace|restart region stateful-disk "
     "stateful-external-ip stateful-internal-ip stateful-metadata update-instance! zone @name"},
    {"compute instance-groups managed instance-configs delete",
     "Delete per-instance configs from a managed instance group",
     "instance-update-minimal-action=none|refresh|replace|restart instances region "
     "update-instance! zone @name"},
    {"compute instance-groups managed instance-configs list",
     "List per-instance configs of a managed instance group",
     "filter limit page-size region sort-by zone @name"},
    {"compute instance-groups managed instance-configs update",
     "Update per-instance config of a managed instance group",
     "instance instance-update-minimal-action=none|refresh|replace|restart region "
     "remove-stateful-disks remove-stateful-external-ips remove-stateful-internal-ips "
     "remove-stateful-metadata stateful-disk stateful-external-ip stateful-internal-ip "
     "stateful-metadata update-instance! zone @name"},
    {"compute instance-groups managed list", "List Google Compute Engine managed instance groups",
     "filter limit page-size regexp regions sort-by uri! zones @names"},
    {"compute instance-groups managed list-errors",
     "List errors produced by managed instances in a managed instance group",
     "filter limit page-size region sort-by uri! zone @name"},
    {"compute instance-groups managed list-instances",
     "List instances present in the managed instance group",
     "filter limit page-size region sort-by uri! zone @name"},
    {"compute instance-groups managed recreate-instances",
     "Recreate instances managed by a managed instance group", "instances region zone @name"},
    {"compute instance-groups managed resize", "Set managed instance group size",
     "region size zone @name"},
    {"compute instance-groups managed resize-requests",
     "List, create, delete, cancel, and describe ResizeRequests", ""},
    {"compute instance-groups managed resize-requests cancel",
     "Cancel a Compute Engine managed instance group resize request",
     "resize-requests zone @instance-group-manager"},
    {"compute instance-groups managed resize-requests create",
     "Create a Compute Engine managed instance group resize request",
     "requested-run-duration resize-by resize-request zone @instance-group-manager"},
    {"compute instance-groups managed resize-requests delete",
     "Delete a Compute Engine managed instance group resize request",
     "resize-requests zone @instance-group-manager"},
    {"compute instance-groups managed resize-requests describe",
     "Describe a Compute Engine managed instance group resize request resource",
     "resize-request zone @instance-group-manager"},
    {"compute instance-groups managed resize-requests list",
     "List Compute Engine managed instance group resize requests",
     "filter limit page-size sort-by uri! zone @instance-group-manager"},
    {"compute instance-groups managed resume-instances",
     "Resume the suspended instances in a managed instance group", "instances region zone @name"},
    {"compute instance-groups managed rolling-action",
     "Manipulate rolling actions on Compute Engine managed instance groups", ""},
    {"compute instance-groups managed rolling-action replace",
     "Replaces instances in a managed instance group",
     "max-surge max-unavailable region replacement-method=recreate|substitute zone @name"},
    {"compute instance-groups managed rolling-action restart",
     "Restarts instances in a managed instance group", "max-unavailable region zone @name"},
    {"compute instance-groups managed rolling-action start-update",
     "Updates instances in a managed instance group",
     "canary-version force! max-surge max-unavailable minimal-action=refresh|replace|restart "
     "most-disruptive-allowed-action=refresh|replace|restart region "
     "replacement-method=recreate|substitute type=opportunistic|proactive zone @name"},
    {"compute instance-groups managed rolling-action stop-proactive-update",
     "Stop the proactive update process of managed instance group", "region zone @name"},
    {"compute instance-groups managed set-autoscaling",
     "Set autoscaling parameters of a managed instance group",
     "cool-down-period cpu-utilization-predictive-method=none|optimize-availability "
     "custom-metric-utilization description max-num-replicas min-num-replicas "
     "mode=off|on|only-scale-out|only-up region remove-stackdriver-metric scale-based-on-cpu! "
     "scale-based-on-load-balancing! scale-in-control schedule-cron schedule-description "
     "schedule-duration-sec schedule-min-required-replicas schedule-time-zone set-schedule "
     "stackdriver-metric-filter stackdriver-metric-single-instance-assignment "
     "stackdriver-metric-utilization-target "
     "stackdriver-metric-utilization-target-type=delta-per-minute|delta-per-second|gauge "
     "target-cpu-utilization target-load-balancing-utilization update-stackdriver-metric zone "
     "@name"},
    {"compute instance-groups managed set-instance-template",
     "Set the instance template for a managed instance group", "region template zone @name"},
    {"compute instance-groups managed set-named-ports",
     "Sets the list of named ports for an instance group", "named-ports region zone @name"},
    {"compute instance-groups managed set-target-pools",
     "Set target pools of managed instance group", "region target-pools zone @name"},
    {"compute instance-groups managed start-instances",
     "Start the stopped instances in a managed instance group", "instances region zone @name"},
    {"compute instance-groups managed stop-autoscaling",
     "Stop autoscaling a managed instance group", "region zone @name"},
    {"compute instance-groups managed stop-instances",
     "Stop instances owned by a managed instance group", "force! instances region zone @name"},
    {"compute instance-groups managed suspend-instances",
     "Suspend instances owned by a managed instance group", "force! instances region zone @name"},
    {"compute instance-groups managed update", "Update a Compute Engine managed instance group",
     "clear-autohealing! default-action-on-vm-failure=do-nothing|repair description "
     "force-update-on-repair! health-check http-health-check https-health-check initial-delay "
     "instance-redistribution-type=none|proactive instance-selection "
     "instance-selection-machine-types list-managed-instances-results=pageless|paginated region "
     "remove-instance-selections remove-instance-selections-all! remove-stateful-disks "
     "remove-stateful-external-ips remove-stateful-internal-ips remove-workload-policy! size "
     "standby-policy-initial-delay standby-policy-mode=manual|scale-out-pool stateful-disk "
     "stateful-external-ip stateful-internal-ip stopped-size suspended-size "
     "target-distribution-shape=any|any-single-zone|balanced|even update-policy-max-surge "
     "update-policy-max-unavailable update-policy-minimal-action=none|refresh|replace|restart "
     "update-policy-most-disruptive-action=none|refresh|replace|restart "
     "update-policy-replacement-method=recreate|substitute "
     "update-policy-type=opportunistic|proactive workload-policy zone @name"},
    {"compute instance-groups managed update-autoscaling",
     "Update autoscaling parameters of a managed instance group",
     "clear-scale-in-control! cpu-utilization-predictive-method=none|optimize-availability "
     "disable-schedule enable-schedule max-num-replicas min-num-replicas "
     "mode=off|on|only-scale-out|only-up region remove-schedule scale-in-control schedule-cron "
     "schedule-description schedule-duration-sec schedule-min-required-replicas schedule-time-zone "
     "set-schedule update-schedule zone @name"},
    {"compute instance-groups managed update-instances",
     "Immediately update selected instances in a Compute Engine managed instance group",
     "all-instances! instances minimal-action=none|refresh|replace|restart "
     "most-disruptive-allowed-action=none|refresh|replace|restart region zone @name"},
    {"compute instance-groups managed wait-until",
     "Wait until the managed instance group reaches the desired state",
     "region stable! timeout version-target-reached! zone @name"},
    {"compute instance-groups managed wait-until-stable",
     "(DEPRECATED)  Waits until state of managed instance group is stable",
     "region timeout zone @name"},
    {"compute instance-groups set-named-ports",
     "Sets the list of named ports for an instance group", "named-ports region zone @name"},
    {"compute instance-groups unmanaged",
     "Read and manipulate Compute Engine unmanaged instance group", ""},
    {"compute instance-groups unmanaged add-instances",
     "Adds instances to an unmanaged instance group by name", "instances zone @name"},
    {"compute instance-groups unmanaged create", "Create a Compute Engine unmanaged instance group",
     "description zone @name"},
    {"compute instance-groups unmanaged delete", "Delete Compute Engine unmanaged instance groups",
     "zone @name"},
    {"compute instance-groups unmanaged describe", "Describe an instance group", "zone @name"},
    {"compute instance-groups unmanaged get-named-ports",
     "Lists the named ports for an instance group resource",
     "filter limit page-size sort-by uri! zone @name"},
    {"compute instance-groups unmanaged list",
     "List Google Compute Engine unmanaged instance groups",
     "filter limit page-size regexp sort-by uri! zones @names"},
    {"compute instance-groups unmanaged list-instances",
     "List instances present in the instance group",
     "filter limit page-size regexp sort-by uri! zone @name"},
    {"compute instance-groups unmanaged remove-instances",
     "Removes resources from an unmanaged instance group by instance name", "instances zone @name"},
    {"compute instance-groups unmanaged set-named-ports",
     "Sets the list of named ports for an instance group", "named-ports zone @name"},
    {"compute instance-templates", "Read and manipulate Compute Engine instances templates", ""},
    {"compute instance-templates add-iam-policy-binding",
     "Add IAM policy binding to a Compute Engine instance template",
     "condition condition-from-file member role @instance-template"},
    {"compute instance-templates create",
     "Create a Compute Engine virtual machine instance template",
     "accelerator address boot-disk-auto-delete! boot-disk-device-name boot-disk-interface "
     "boot-disk-kms-key boot-disk-kms-keyring boot-disk-kms-location boot-disk-kms-project "
     "boot-disk-provisioned-iops boot-disk-provisioned-throughput boot-disk-size boot-disk-type "
     "can-ip-forward! confidential-compute! confidential-compute-type=SEV|SEV_SNP|TDX "
     "configure-disk create-disk custom-cpu custom-extensions! custom-memory custom-vm-type "
     "description discard-local-ssds-at-termination-timestamp disk enable-nested-virtualization! "
     "enable-uefi-networking! external-ipv6-address external-ipv6-prefix-length "
     "host-error-timeout-seconds image image-family image-project instance-template-region "
     "instance-termination-action=DELETE|STOP internal-ipv6-address internal-ipv6-prefix-length "
     "ipv6-network-tier=PREMIUM key-revocation-action-type=none|stop labels local-ssd "
     "local-ssd-recovery-timeout machine-type maintenance-policy=MIGRATE|TERMINATE "
     "max-run-duration metadata metadata-from-file min-cpu-platform min-node-cpu network "
     "network-interface network-performance-configs network-tier node node-affinity-file "
     "node-group performance-monitoring-unit=architectural|enhanced|standard preemptible! "
     "private-ipv6-google-access-type=enable-bidirectional-access|enable-outbound-vm-access|"
     "inherit-subnetwork private-network-ip provisioning-model=RESERVATION_BOUND|SPOT|STANDARD "
     "region reservation reservation-affinity=any|none|specific resource-manager-tags "
     "resource-policies restart-on-failure! scopes service-account service-proxy "
     "service-proxy-labels shielded-integrity-monitoring! shielded-secure-boot! shielded-vtpm! "
     "source-instance source-instance-zone stack-type=IPV4_IPV6|IPV4_ONLY|IPV6_ONLY subnet tags "
     "termination-time threads-per-core turbo-mode visible-core-count @name"},
    {"compute instance-templates create-with-container",
     "Creates a Compute Engine a virtual machine instance template that runs     a Docker "
     "container",
     "address boot-disk-auto-delete! boot-disk-device-name boot-disk-interface "
     "boot-disk-provisioned-iops boot-disk-provisioned-throughput boot-disk-size boot-disk-type "
     "can-ip-forward! confidential-compute! container-arg container-command container-env "
     "container-env-file container-image container-mount-disk container-mount-host-path "
     "container-mount-tmpfs container-privileged! container-restart-policy=never|on-failure|always "
     "container-stdin! container-tty! create-disk custom-cpu custom-extensions! custom-memory "
     "custom-vm-type description disk external-ipv6-address external-ipv6-prefix-length image "
     "image-family image-project internal-ipv6-address internal-ipv6-prefix-length "
     "ipv6-network-tier=PREMIUM labels machine-type maintenance-policy=MIGRATE|TERMINATE metadata "
     "metadata-from-file min-cpu-platform network network-interface network-tier preemptible! "
     "private-ipv6-google-access-type=enable-bidirectional-access|enable-outbound-vm-access|"
     "inherit-subnetwork private-network-ip provisioning-model=RESERVATION_BOUND|SPOT|STANDARD "
     "region reservation reservation-affinity=any|none|specific resource-policies "
     "restart-on-failure! scopes service-account shielded-integrity-monitoring! "
     "shielded-secure-boot! shielded-vtpm! stack-type=IPV4_IPV6|IPV4_ONLY|IPV6_ONLY subnet tags "
     "@name"},
    {"compute instance-templates delete",
     "Delete Compute Engine virtual machine instance templates", "global! region @name"},
    {"compute instance-templates describe", "Describe a virtual machine instance template",
     "global! region @name"},
    {"compute instance-templates get-iam-policy",
     "Get the IAM policy for a Compute Engine instance template",
     "filter limit page-size sort-by @instance-template"},
    {"compute instance-templates list", "List Google Compute Engine instance templates",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute instance-templates remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine instance template",
     "all! condition condition-from-file member role @instance-template"},
    {"compute instance-templates set-iam-policy",
     "Set the IAM policy for a Compute Engine instance template",
     "@instance-template @policy-file"},
    {"compute instances", "Read and manipulate Compute Engine virtual machine instances", ""},
    {"compute instances add-access-config",
     "Create a Compute Engine virtual machine access configuration",
     "access-config-name address network-interface network-tier public-ptr! public-ptr-domain zone "
     "@instance-name"},
    {"compute instances add-iam-policy-binding",
     "Add IAM policy binding to a Compute Engine instance",
     "condition condition-from-file member role zone @instance"},
    {"compute instances add-labels",
     "Add labels to Google Compute Engine virtual machine instances", "labels zone @instance-name"},
    {"compute instances add-metadata", "Add or update instance metadata",
     "metadata metadata-from-file zone @instance-name"},
    {"compute instances add-resource-policies",
     "Add resource policies to Compute Engine VM instances",
     "resource-policies zone @instance-name"},
    {"compute instances add-tags", "Add tags to Compute Engine virtual machine instances",
     "tags zone @instance-name"},
    {"compute instances attach-disk", "Attach a disk to an instance",
     "boot! csek-key-file device-name disk disk-scope=regional|zonal force-attach! "
     "interface=NVME|SCSI mode=ro|rw zone @instance-name"},
    {"compute instances bulk",
     "Manipulate multiple Compute Engine virtual machines with single command executions", ""},
    {"compute instances bulk create", "Create multiple Compute Engine virtual machines",
     "accelerator async! boot-disk-auto-delete! boot-disk-device-name boot-disk-interface "
     "boot-disk-kms-key boot-disk-kms-keyring boot-disk-kms-location boot-disk-kms-project "
     "boot-disk-provisioned-iops boot-disk-provisioned-throughput boot-disk-size boot-disk-type "
     "can-ip-forward! confidential-compute! confidential-compute-type=SEV|SEV_SNP|TDX count "
     "create-disk custom-cpu custom-extensions! custom-memory custom-vm-type description "
     "discard-local-ssds-at-termination-timestamp disk enable-nested-virtualization! "
     "enable-uefi-networking! erase-windows-vss-signature! host-error-timeout-seconds image "
     "image-family image-project instance-termination-action=DELETE|STOP labels local-ssd "
     "local-ssd-recovery-timeout location-policy machine-type maintenance-policy=MIGRATE|TERMINATE "
     "max-count-per-zone max-run-duration metadata metadata-from-file min-count min-cpu-platform "
     "min-node-cpu name-pattern network network-interface network-performance-configs network-tier "
     "no-address? on-host-maintenance=MIGRATE|TERMINATE "
     "performance-monitoring-unit=architectural|enhanced|standard "
     "post-key-revocation-action-type=noop|shutdown predefined-names preemptible! "
     "provisioning-model=RESERVATION_BOUND|SPOT|STANDARD public-dns! region reservation "
     "reservation-affinity=any|none|specific resource-manager-tags resource-policies "
     "restart-on-failure! scopes service-account shielded-integrity-monitoring! "
     "shielded-secure-boot! shielded-vtpm! source-instance-template source-snapshot "
     "stack-type=IPV4_IPV6|IPV4_ONLY|IPV6_ONLY subnet tags "
     "target-distribution-shape=ANY|ANY_SINGLE_ZONE|BALANCED termination-time threads-per-core "
     "turbo-mode visible-core-count zone"},
    {"compute instances create", "Create Compute Engine virtual machine instances",
     "accelerator address async! availability-domain boot-disk-auto-delete! boot-disk-device-name "
     "boot-disk-interface boot-disk-kms-key boot-disk-kms-keyring boot-disk-kms-location "
     "boot-disk-kms-project boot-disk-provisioned-iops boot-disk-provisioned-throughput "
     "boot-disk-size boot-disk-type can-ip-forward! confidential-compute! "
     "confidential-compute-type=SEV|SEV_SNP|TDX create-disk csek-key-file custom-cpu "
     "custom-extensions! custom-memory custom-vm-type deletion-protection! description "
     "discard-local-ssds-at-termination-timestamp disk enable-display-device! "
     "enable-nested-virtualization! enable-uefi-networking! erase-windows-vss-signature! "
     "external-ipv6-address external-ipv6-prefix-length host-error-timeout-seconds hostname image "
     "image-family image-family-scope=zonal|global image-project instance-kms-key "
     "instance-kms-keyring instance-kms-location instance-kms-project "
     "instance-termination-action=DELETE|STOP internal-ipv6-address internal-ipv6-prefix-length "
     "ipv6-network-tier=PREMIUM ipv6-public-ptr-domain key-revocation-action-type=none|stop labels "
     "local-ssd local-ssd-recovery-timeout machine-type maintenance-policy=MIGRATE|TERMINATE "
     "max-run-duration metadata metadata-from-file min-cpu-platform min-node-cpu network "
     "network-interface network-performance-configs network-tier node node-affinity-file "
     "node-group node-project performance-monitoring-unit=architectural|enhanced|standard "
     "preemptible! "
     "private-ipv6-google-access-type=enable-bidirectional-access|enable-outbound-vm-access|"
     "inherit-subnetwork private-network-ip provisioning-model=RESERVATION_BOUND|SPOT|STANDARD "
     "public-ptr! public-ptr-domain require-csek-key-create! reservation "
     "reservation-affinity=any|none|specific resource-manager-tags resource-policies "
     "restart-on-failure! scopes service-account shielded-integrity-monitoring! "
     "shielded-secure-boot! shielded-vtpm! source-instance-template source-machine-image "
     "source-machine-image-csek-key-file source-snapshot stack-type=IPV4_IPV6|IPV4_ONLY|IPV6_ONLY "
     "subnet tags termination-time threads-per-core turbo-mode visible-core-count zone "
     "@instance-names"},
    {"compute instances create-with-container",
     "Creates Compute Engine virtual machine instances running     container images",
     "accelerator address boot-disk-auto-delete! boot-disk-device-name boot-disk-interface "
     "boot-disk-provisioned-iops boot-disk-provisioned-throughput boot-disk-size boot-disk-type "
     "can-ip-forward! confidential-compute! confidential-compute-type=SEV|SEV_SNP|TDX "
     "container-arg container-command container-env container-env-file container-image "
     "container-mount-disk container-mount-host-path container-mount-tmpfs container-privileged! "
     "container-restart-policy=never|on-failure|always container-stdin! container-tty! create-disk "
     "custom-cpu custom-extensions! custom-memory custom-vm-type description "
     "discard-local-ssds-at-termination-timestamp disk enable-nested-virtualization! "
     "external-ipv6-address external-ipv6-prefix-length host-error-timeout-seconds image "
     "image-family image-project instance-termination-action=DELETE|STOP internal-ipv6-address "
     "internal-ipv6-prefix-length ipv6-network-tier=PREMIUM labels local-ssd-recovery-timeout "
     "machine-type maintenance-policy=MIGRATE|TERMINATE max-run-duration metadata "
     "metadata-from-file min-cpu-platform network network-interface network-performance-configs "
     "network-tier preemptible! "
     "private-ipv6-google-access-type=enable-bidirectional-access|enable-outbound-vm-access|"
     "inherit-subnetwork private-network-ip provisioning-model=RESERVATION_BOUND|SPOT|STANDARD "
     "public-ptr! public-ptr-domain reservation reservation-affinity=any|none|specific "
     "resource-policies restart-on-failure! scopes service-account shielded-integrity-monitoring! "
     "shielded-secure-boot! shielded-vtpm! source-instance-template "
     "stack-type=IPV4_IPV6|IPV4_ONLY|IPV6_ONLY subnet tags termination-time threads-per-core "
     "visible-core-count zone @instance-names"},
    {"compute instances delete", "Delete Compute Engine virtual machine instances",
     "delete-disks=all|boot|data keep-disks=all|boot|data zone @instance-names"},
    {"compute instances delete-access-config",
     "Delete an access configuration from a virtual machine network interface",
     "access-config-name network-interface zone @instance-name"},
    {"compute instances describe", "Describe a virtual machine instance", "zone @instance-name"},
    {"compute instances detach-disk", "Detach disks from Compute Engine virtual machine instances",
     "device-name disk disk-scope=regional|zonal zone @instance-name"},
    {"compute instances export",
     "Export a Compute Engine virtual machine instance's configuration to a file",
     "destination zone @instance"},
    {"compute instances get-guest-attributes", "Get the Guest Attributes for a compute instance",
     "query-path zone @instance"},
    {"compute instances get-iam-policy", "Get the IAM policy for a Compute Engine instance",
     "filter limit page-size sort-by zone @instance"},
    {"compute instances get-screenshot",
     "Capture a screenshot (JPEG image) of the virtual machine instance's display",
     "destination zone @instance-name"},
    {"compute instances get-serial-port-output",
     "Read output from a virtual machine instance's serial port", "port start zone @instance-name"},
    {"compute instances get-shielded-identity",
     "Get the Shielded identity for a Compute Engine instance", "zone @instance-name"},
    {"compute instances import",
     "Create Compute Engine virtual machine instances from virtual appliance in OVA/OVF format",
     "async! byol! can-ip-forward! cloudbuild-service-account compute-service-account custom-cpu "
     "custom-extensions! custom-memory custom-vm-type deletion-protection! description "
     "guest-environment! guest-os-features hostname labels log-location machine-type network "
     "network-tier no-address? node node-affinity-file node-group os private-network-ip "
     "restart-on-failure! scopes service-account source-uri subnet tags timeout zone "
     "@instance-name"},
    {"compute instances list", "List Compute Engine instances",
     "filter limit page-size regexp sort-by uri! zones @names"},
    {"compute instances move",
     "(DEPRECATED)  Move an instance and its attached persistent disks between zones",
     "async! destination-zone zone @instance-name"},
    {"compute instances network-interfaces",
     "Read and manipulate Compute Engine instance network interfaces", ""},
    {"compute instances network-interfaces get-effective-firewalls",
     "Get the effective firewalls for a Compute Engine virtual machine network interface",
     "filter limit network-interface page-size regexp sort-by uri! zone @instance-name @names"},
    {"compute instances network-interfaces update",
     "Update a Compute Engine virtual machine network interface",
     "aliases external-ipv6-address external-ipv6-prefix-length internal-ipv6-address "
     "internal-ipv6-prefix-length ipv6-network-tier=PREMIUM network network-interface "
     "private-network-ip security-policy security-policy-region stack-type=IPV4_IPV6|IPV4_ONLY "
     "subnetwork zone @instance-name"},
    {"compute instances ops-agents",
     "Manage Google Cloud Observability agents for Compute Engine VM instances", ""},
    {"compute instances ops-agents policies",
     "Manage Google Cloud Observability agents policies that install, update, and uninstall agents "
     "for Compute Engine VM instances",
     ""},
    {"compute instances ops-agents policies create",
     "Create a Google Cloud Observability agents policy for the Ops Agent", "file zone @policy-id"},
    {"compute instances ops-agents policies delete",
     "Delete a Google Cloud Observability agents policy for the Ops Agent", "zone @policy-id"},
    {"compute instances ops-agents policies describe",
     "Describe a Google Cloud Observability agents policy for the Ops Agent", "zone @policy-id"},
    {"compute instances ops-agents policies list",
     "List a Google Cloud Observability agents policy for the Ops Agent",
     "filter limit page-size sort-by uri! zone"},
    {"compute instances ops-agents policies update",
     "Update a Google Cloud Observability agents policy for the Ops Agent", "file zone @policy-id"},
    {"compute instances os-inventory",
     "Read Compute Engine OS Inventory Data and Related Resources", ""},
    {"compute instances os-inventory describe",
     "Describe a Compute Engine virtual instance's OS inventory data", "zone @instance-name"},
    {"compute instances os-inventory list-instances",
     "List instances with specific OS inventory data values",
     "filter inventory-filter kernel-version limit os-shortname os-version package-name "
     "package-version page-size sort-by uri!"},
    {"compute instances perform-maintenance",
     "Perform maintenance of Google Compute Engine instance", "zone @instance-names"},
    {"compute instances remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine instance",
     "all! condition condition-from-file member role zone @instance"},
    {"compute instances remove-labels",
     "Remove labels from Google Compute Engine virtual machine instances",
     "all! labels zone @instance-name"},
    {"compute instances remove-metadata", "Remove instance metadata",
     "all! keys zone @instance-name"},
    {"compute instances remove-resource-policies",
     "Remove resource policies from Compute Engine VM instances",
     "resource-policies zone @instance-name"},
    {"compute instances remove-tags", "Remove tags from Compute Engine virtual machine instances",
     "all! tags zone @instance-name"},
    {"compute instances report-host-as-faulty",
     "Report a host as faulty to start the repair process",
     "async! disruption-schedule=IMMEDIATE fault-reasons zone @instance-name"},
    {"compute instances reset", "Reset a virtual machine instance", "zone @instance-names"},
    {"compute instances resume", "Resume a virtual machine instance",
     "async! zone @instance-names"},
    {"compute instances send-diagnostic-interrupt",
     "Send a diagnostic interrupt to a virtual machine instance", "zone @instance-name"},
    {"compute instances set-disk-auto-delete", "Set auto-delete behavior for disks",
     "auto-delete! device-name disk zone @instance-name"},
    {"compute instances set-iam-policy", "Set IAM policy for a Compute Engine instance",
     "zone @instance @policy-file"},
    {"compute instances set-machine-type", "Set machine type for Compute Engine virtual machines",
     "custom-cpu custom-extensions! custom-memory custom-vm-type machine-type zone @instance-name"},
    {"compute instances set-name", "Set the name of a Compute Engine virtual machine",
     "new-name zone @instance-name"},
    {"compute instances set-scheduling",
     "Set scheduling options for Compute Engine virtual machines",
     "clear-discard-local-ssds-at-termination-timestamp! clear-instance-termination-action! "
     "clear-max-run-duration! clear-min-node-cpu! clear-node-affinities! clear-termination-time! "
     "discard-local-ssds-at-termination-timestamp host-error-timeout-seconds "
     "instance-termination-action=DELETE|STOP local-ssd-recovery-timeout "
     "maintenance-policy=MIGRATE|TERMINATE max-run-duration min-node-cpu node node-affinity-file "
     "node-group preemptible! provisioning-model=RESERVATION_BOUND|SPOT|STANDARD "
     "restart-on-failure! termination-time zone @instance-name"},
    {"compute instances set-service-account",
     "Set a service account and access scopes for a Compute Engine VM instance",
     "scopes service-account zone @instance-name"},
    {"compute instances simulate-maintenance-event", "Simulate host maintenance of VM instances",
     "async! with-extended-notifications zone @instance-names"},
    {"compute instances start", "Start a stopped virtual machine instance",
     "async! csek-key-file zone @instance-names"},
    {"compute instances stop", "Stop a virtual machine instance",
     "async! discard-local-ssd zone @instance-names"},
    {"compute instances suspend", "Suspend a virtual machine instance",
     "async! discard-local-ssd zone @instance-names"},
    {"compute instances tail-serial-port-output",
     "Periodically fetch new output from a virtual machine instance's serial port and display it "
     "as it becomes available",
     "port zone @instance-name"},
    {"compute instances update", "Update a Compute Engine virtual machine",
     "clear-labels! clear-node-affinities! deletion-protection! enable-display-device! "
     "min-cpu-platform node node-affinity-file node-group remove-labels "
     "shielded-integrity-monitoring! shielded-learn-integrity-policy! shielded-secure-boot! "
     "shielded-vtpm! update-labels zone @instance-name"},
    {"compute instances update-access-config",
     "Update a Compute Engine virtual machine access configuration",
     "ipv6-public-ptr-domain network-interface no-ipv6-public-ptr? public-ptr! public-ptr-domain "
     "zone @instance-name"},
    {"compute instances update-container",
     "Updates Compute Engine virtual machine instances running container     images",
     "clear-container-args! clear-container-command! container-arg container-command container-env "
     "container-env-file container-image container-mount-disk container-mount-host-path "
     "container-mount-tmpfs container-privileged! container-restart-policy=never|on-failure|always "
     "container-stdin! container-tty! remove-container-env remove-container-mounts "
     "shielded-integrity-monitoring! shielded-learn-integrity-policy! shielded-secure-boot! "
     "shielded-vtpm! zone @instance-name"},
    {"compute instances update-from-file",
     "Update a Compute Engine virtual machine instance using a configuration file",
     "minimal-action most-disruptive-allowed-action source zone @instance-name"},
    {"compute instant-snapshots", "Create, list and delete Compute Engine instant snapshots", ""},
    {"compute instant-snapshots add-labels",
     "Add labels to Google Compute Engine instant-snapshotss",
     "labels region zone @instant-snapshot-name"},
    {"compute instant-snapshots create", "Create a Compute Engine instant snapshot",
     "labels region source-disk zone @instant-snapshot-name"},
    {"compute instant-snapshots delete", "Delete a Compute Engine instant snapshot",
     "region zone @instant-snapshot-name"},
    {"compute instant-snapshots describe", "Describe a Compute Engine instant snapshot",
     "region zone @instant-snapshot-name"},
    {"compute instant-snapshots list", "List Google Compute Engine instant snapshots",
     "filter limit page-size regexp regions sort-by uri! zones @names"},
    {"compute interconnects", "Read and manipulate Compute Engine interconnects", ""},
    {"compute interconnects attachments",
     "Read and manipulate Compute Engine interconnect attachments", ""},
    {"compute interconnects attachments dedicated",
     "Create or manipulate dedicated interconnect attachments", ""},
    {"compute interconnects attachments dedicated create",
     "Create a Compute Engine dedicated interconnect attachment",
     "bandwidth=100g|100m|10g|1g|200m|20g|2g|300m|400m|500m|50g|50m|5g candidate-ipv6-subnets "
     "candidate-subnets cloud-router-ipv6-interface-id customer-router-ipv6-interface-id "
     "description enable-admin! encryption=IPSEC|NONE interconnect ipsec-internal-addresses mtu "
     "region router stack-type=IPV4_IPV6|IPV4_ONLY subnet-length=29|30 vlan @name"},
    {"compute interconnects attachments dedicated update",
     "Update a Compute Engine dedicated interconnect attachment",
     "bandwidth=100g|100m|10g|1g|200m|20g|2g|300m|400m|500m|50g|50m|5g candidate-ipv6-subnets "
     "cloud-router-ipv6-interface-id customer-router-ipv6-interface-id description enable-admin! "
     "mtu region stack-type=IPV4_IPV6|IPV4_ONLY @name"},
    {"compute interconnects attachments delete", "Delete Compute Engine interconnect attachments",
     "region @name"},
    {"compute interconnects attachments describe",
     "Describe a Compute Engine interconnect attachment", "region @name"},
    {"compute interconnects attachments groups",
     "Create or manipulate interconnect attachment groups", ""},
    {"compute interconnects attachments groups add-members",
     "Add member interconnect attachments to a Compute Engine interconnect attachment group",
     "attachments @name"},
    {"compute interconnects attachments groups create",
     "Create a Compute Engine interconnect attachment group",
     "attachments description intended-availability-sla @name"},
    {"compute interconnects attachments groups delete",
     "Delete Compute Engine interconnect attachment groups", "@name"},
    {"compute interconnects attachments groups describe",
     "Describe a Compute Engine interconnect attachment group", "@name"},
    {"compute interconnects attachments groups get-operational-status",
     "Get the operational status of a Compute Engine interconnect attachment group", "@name"},
    {"compute interconnects attachments groups list", "List interconnect attachment groups",
     "filter limit page-size sort-by uri!"},
    {"compute interconnects attachments groups remove-members",
     "Remove member interconnect attachments from a Compute Engine interconnect attachment group",
     "attachments @name"},
    {"compute interconnects attachments groups update",
     "Update a Compute Engine interconnect attachment group",
     "attachments description intended-availability-sla update-mask @name"},
    {"compute interconnects attachments list",
     "List Google Compute Engine interconnect attachments", "filter limit page-size sort-by uri!"},
    {"compute interconnects attachments partner",
     "Create or manipulate partner interconnect attachments", ""},
    {"compute interconnects attachments partner create",
     "Create a Compute Engine partner interconnect attachment",
     "description edge-availability-domain=any|availability-domain-1|availability-domain-2 "
     "enable-admin! encryption=IPSEC|NONE ipsec-internal-addresses mtu region router "
     "stack-type=IPV4_IPV6|IPV4_ONLY @name"},
    {"compute interconnects attachments partner update",
     "Update a Compute Engine partner interconnect attachment",
     "description enable-admin! mtu region stack-type=IPV4_IPV6|IPV4_ONLY @name"},
    {"compute interconnects create", "Create a Compute Engine interconnect",
     "admin-enabled! customer-name description interconnect-type=DEDICATED|PARTNER "
     "link-type=LINK_TYPE_ETHERNET_100G_LR|LINK_TYPE_ETHERNET_10G_LR|LINK_TYPE_ETHERNET_400G_LR4 "
     "location noc-contact-email remote-location requested-features requested-link-count @name"},
    {"compute interconnects delete", "Delete Compute Engine interconnects", "@name"},
    {"compute interconnects describe", "Describe a Compute Engine interconnect", "@name"},
    {"compute interconnects get-diagnostics", "Get diagnostics of a Compute Engine interconnect",
     "@name"},
    {"compute interconnects groups", "Create or manipulate interconnect groups", ""},
    {"compute interconnects groups add-members",
     "Add member interconnects to a Compute Engine interconnect group", "interconnects @name"},
    {"compute interconnects groups create", "Create a Compute Engine interconnect group",
     "description intended-topology-capability interconnects @name"},
    {"compute interconnects groups create-members",
     "Create new member interconnects in a Compute Engine interconnect group",
     "admin-enabled! customer-name description facility intent-mismatch-behavior=REJECT|CREATE "
     "interconnect interconnect-type=DEDICATED|PARTNER "
     "link-type=LINK_TYPE_ETHERNET_100G_LR|LINK_TYPE_ETHERNET_10G_LR|LINK_TYPE_ETHERNET_400G_LR4 "
     "noc-contact-email requested-features requested-link-count @name"},
    {"compute interconnects groups delete", "Delete Compute Engine interconnect groups", "@name"},
    {"compute interconnects groups describe", "Describe a Compute Engine interconnect group",
     "@name"},
    {"compute interconnects groups get-operational-status",
     "Get the operational status of a Compute Engine interconnect group", "@name"},
    {"compute interconnects groups list", "List interconnect groups",
     "filter limit page-size sort-by uri!"},
    {"compute interconnects groups remove-members",
     "Remove member interconnects from a Compute Engine interconnect group", "interconnects @name"},
    {"compute interconnects groups update", "Update a Compute Engine interconnect group",
     "description intended-topology-capability interconnects update-mask @name"},
    {"compute interconnects list", "List Google Compute Engine interconnects",
     "filter limit page-size sort-by uri!"},
    {"compute interconnects locations", "Read and manipulate Compute Engine interconnect locations",
     ""},
    {"compute interconnects locations describe", "Describe a Compute Engine interconnect location",
     "@name"},
    {"compute interconnects locations list", "List Google Compute Engine interconnect locations",
     "filter limit page-size sort-by uri!"},
    {"compute interconnects macsec",
     "Read and manipulate Compute Engine interconnect MACsec configuration", ""},
    {"compute interconnects macsec add-key",
     "Add pre-shared key to a Compute Engine interconnect MACsec configuration",
     "key-name start-time @name"},
    {"compute interconnects macsec get-config",
     "Get MACsec configuration of a Compute Engine interconnect", "@name"},
    {"compute interconnects macsec remove-key",
     "Remove pre-shared key from a Compute Engine interconnect MACsec configuration",
     "key-name @name"},
    {"compute interconnects macsec update",
     "Update a Compute Engine interconnect MACsec configuration", "enabled! fail-open! @name"},
    {"compute interconnects macsec update-key",
     "Update pre-shared key in a Compute Engine interconnect MACsec configuration",
     "key-name start-time @name"},
    {"compute interconnects remote-locations",
     "Read and manipulate Google Compute Engine interconnect remote locations", ""},
    {"compute interconnects remote-locations describe",
     "Describe a Google Compute Engine interconnect remote location", "@name"},
    {"compute interconnects remote-locations list",
     "List Google Compute Engine Cloud Interconnect remote locations",
     "filter limit page-size sort-by uri!"},
    {"compute interconnects update", "Update a Compute Engine interconnect",
     "admin-enabled! description noc-contact-email requested-link-count @name"},
    {"compute machine-images", "Read and manage Compute Engine machine image resources", ""},
    {"compute machine-images add-iam-policy-binding",
     "Add IAM policy binding to the IAM policy of a Compute Engine machine image",
     "member role @machine-image"},
    {"compute machine-images create", "Create a Compute Engine machine image",
     "csek-key-file description guest-flush! kms-key kms-keyring kms-location kms-project "
     "require-csek-key-create! source-disk-csek-key source-instance source-instance-zone "
     "storage-location @image"},
    {"compute machine-images delete", "Delete a Compute Engine machine image", "@image"},
    {"compute machine-images describe", "Describe a Compute Engine machine image", "@image"},
    {"compute machine-images get-iam-policy",
     "Get the IAM policy for a Compute Engine machine image",
     "filter limit page-size sort-by @machine-image"},
    {"compute machine-images import",
     "(DEPRECATED)  Create a Compute Engine machine image from virtual appliance in OVA/OVF format",
     "async! byol! can-ip-forward! cloudbuild-service-account compute-service-account custom-cpu "
     "custom-extensions! custom-memory custom-vm-type description guest-environment! guest-flush! "
     "guest-os-features labels log-location machine-type network network-tier no-address? os "
     "restart-on-failure! scopes service-account source-uri storage-location subnet tags timeout "
     "zone @image"},
    {"compute machine-images list", "List Google Compute Engine machine images",
     "filter limit page-size sort-by uri!"},
    {"compute machine-images remove-iam-policy-binding",
     "Remove IAM policy binding from the IAM policy of a Compute Engine machine image",
     "member role @machine-image"},
    {"compute machine-images set-iam-policy",
     "Set the IAM policy for a Compute Engine machine image", "@machine-image @policy-file"},
    {"compute machine-types", "Read Compute Engine virtual machine types", ""},
    {"compute machine-types describe", "Describe a Compute Engine machine type", "zone @name"},
    {"compute machine-types list", "List Google Compute Engine machine types",
     "filter limit page-size regexp sort-by uri! zones @names"},
    {"compute network-attachments", "Manage Compute Engine network attachment resources", ""},
    {"compute network-attachments create", "Create a Google Compute Engine network attachment",
     "connection-preference=ACCEPT_AUTOMATIC|ACCEPT_MANUAL description producer-accept-list "
     "producer-reject-list region subnets subnets-region @name"},
    {"compute network-attachments delete",
     "Delete one or more Google Compute Engine network attachments", "region @name"},
    {"compute network-attachments describe", "Describes a Google Compute Engine network attachment",
     "region @name"},
    {"compute network-attachments list", "List Google Compute Engine network attachments",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute network-attachments update", "Update a Google Compute Engine network attachment",
     "description producer-accept-list producer-reject-list region subnets subnets-region @name"},
    {"compute network-edge-security-services", "Read and manipulate network edge security services",
     ""},
    {"compute network-edge-security-services create",
     "Create a Compute Engine network edge security service",
     "description region security-policy security-policy-region @name"},
    {"compute network-edge-security-services delete", "Delete network edge security services",
     "region @name"},
    {"compute network-edge-security-services describe",
     "Describe a Compute Engine network edge security service", "region @name"},
    {"compute network-edge-security-services list",
     "List Google Compute Engine network edge security services",
     "filter limit page-size sort-by uri!"},
    {"compute network-edge-security-services update", "Update a network edge security service",
     "description region security-policy security-policy-region @name"},
    {"compute network-endpoint-groups",
     "Read and manipulate Compute Engine network endpoint groups", ""},
    {"compute network-endpoint-groups create", "Create a Compute Engine network endpoint group",
     "app-engine-app! app-engine-service app-engine-url-mask app-engine-version "
     "cloud-function-name cloud-function-url-mask cloud-run-service cloud-run-tag "
     "cloud-run-url-mask default-port global! network "
     "network-endpoint-type=gce-vm-ip-port|internet-ip-port|internet-fqdn-port|non-gcp-private-ip-"
     "port|serverless|gce-vm-ip|private-service-connect|gce-vm-ip-portmap producer-port "
     "psc-target-service region subnet zone @name"},
    {"compute network-endpoint-groups delete", "Delete a Compute Engine network endpoint group",
     "global! region zone @name"},
    {"compute network-endpoint-groups describe", "Describe a Compute Engine network endpoint group",
     "global! region zone @name"},
    {"compute network-endpoint-groups list", "List Google Compute Engine network endpoint groups",
     "filter global! limit page-size regexp regions sort-by uri! zones @names"},
    {"compute network-endpoint-groups list-network-endpoints",
     "List network endpoints in a network endpoint group",
     "filter global! limit page-size region sort-by zone @name"},
    {"compute network-endpoint-groups update", "Update a Compute Engine network endpoint group",
     "add-endpoint global! region remove-endpoint zone @name"},
    {"compute network-firewall-policies", "Manage Compute Engine network firewall policies", ""},
    {"compute network-firewall-policies associations",
     "Read and manipulate Compute Engine network firewall policy associations", ""},
    {"compute network-firewall-policies associations create",
     "Create a new association between a firewall policy and a network",
     "firewall-policy firewall-policy-region global-firewall-policy! name network "
     "replace-association-on-target!"},
    {"compute network-firewall-policies associations delete",
     "Delete a new association between a firewall policy and an network or folder resource",
     "firewall-policy firewall-policy-region global-firewall-policy! name"},
    {"compute network-firewall-policies clone-rules",
     "Replace the rules of a Compute Engine network firewall policy with rules from another policy",
     "global! region source-firewall-policy @firewall-policy"},
    {"compute network-firewall-policies create", "Create a Compute Engine Network firewall policy",
     "description global! region @firewall-policy"},
    {"compute network-firewall-policies delete", "Delete a Compute Engine network firewall policy",
     "global! region @firewall-policy"},
    {"compute network-firewall-policies describe",
     "Describe a Compute Engine network firewall policy", "global! region @firewall-policy"},
    {"compute network-firewall-policies export-rules",
     "Export Compute Engine network firewall policy rules",
     "destination global! region @firewall-policy"},
    {"compute network-firewall-policies get-effective-firewalls",
     "Get the effective firewalls for a network",
     "filter limit network page-size region sort-by uri!"},
    {"compute network-firewall-policies import-rules",
     "Import a Compute Engine network firewall policy rules",
     "global! region source @firewall-policy"},
    {"compute network-firewall-policies list", "List Compute Engine network firewall policies",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute network-firewall-policies mirroring-rules",
     "Read and manipulate Compute Engine packet mirroring rules in network firewall policy", ""},
    {"compute network-firewall-policies mirroring-rules create",
     "Creates a Compute Engine network firewall policy packet mirroring rule",
     "action=mirror|do_not_mirror|goto_next description dest-ip-ranges direction=INGRESS|EGRESS "
     "disabled! firewall-policy global-firewall-policy! layer4-configs security-profile-group "
     "src-ip-ranges target-secure-tags @priority"},
    {"compute network-firewall-policies mirroring-rules delete",
     "Deletes a Compute Engine network firewall policy packet mirroirng rule",
     "firewall-policy global-firewall-policy! @priority"},
    {"compute network-firewall-policies mirroring-rules describe",
     "Describes a Compute Engine network firewall policy pakcet mirroring rule",
     "firewall-policy global-firewall-policy! @priority"},
    {"compute network-firewall-policies mirroring-rules update",
     "Updates a Compute Engine network firewall policy packet mirroring rule",
     "action=mirror|do_not_mirror|goto_next description dest-ip-ranges direction=INGRESS|EGRESS "
     "disabled! firewall-policy global-firewall-policy! layer4-configs new-priority "
     "security-profile-group src-ip-ranges target-secure-tags @priority"},
    {"compute network-firewall-policies rules",
     "Read and manipulate Compute Engine network firewall policy rules", ""},
    {"compute network-firewall-policies rules create",
     "Creates a Compute Engine network firewall policy rule",
     "action=allow|deny|goto_next|apply_security_profile_group description dest-address-groups "
     "dest-fqdns dest-ip-ranges dest-region-codes dest-threat-intelligence "
     "direction=INGRESS|EGRESS disabled! enable-logging! firewall-policy firewall-policy-region "
     "global-firewall-policy! layer4-configs security-profile-group src-address-groups src-fqdns "
     "src-ip-ranges src-region-codes src-secure-tags src-threat-intelligence target-secure-tags "
     "target-service-accounts tls-inspect! @priority"},
    {"compute network-firewall-policies rules delete",
     "Deletes a Compute Engine network firewall policy rule",
     "firewall-policy firewall-policy-region global-firewall-policy! @priority"},
    {"compute network-firewall-policies rules describe",
     "Describes a Compute Engine network firewall policy rule",
     "firewall-policy firewall-policy-region global-firewall-policy! @priority"},
    {"compute network-firewall-policies rules update",
     "Updates a Compute Engine network firewall policy rule",
     "action=allow|deny|goto_next|apply_security_profile_group description dest-address-groups "
     "dest-fqdns dest-ip-ranges dest-region-codes dest-threat-intelligence "
     "direction=INGRESS|EGRESS disabled! enable-logging! firewall-policy firewall-policy-region "
     "global-firewall-policy! layer4-configs new-priority security-profile-group "
     "src-address-groups src-fqdns src-ip-ranges src-region-codes src-secure-tags "
     "src-threat-intelligence target-secure-tags target-service-accounts tls-inspect! @priority"},
    {"compute network-firewall-policies update", "Update a Compute Engine network firewall policy",
     "description global! region @firewall-policy"},
    {"compute network-profiles", "Read Compute Engine network profiles", ""},
    {"compute network-profiles describe", "Describe a network profile", "@network-profile"},
    {"compute network-profiles list", "List network profiles",
     "filter limit page-size sort-by uri!"},
    {"compute networks", "List, create, and delete Compute Engine networks", ""},
    {"compute networks create", "Create a Compute Engine network",
     "bgp-best-path-selection-mode=LEGACY|STANDARD bgp-bps-always-compare-med! "
     "bgp-bps-inter-region-cost=ADD_COST_TO_MED|DEFAULT bgp-routing-mode=global|regional "
     "description enable-ula-internal-ipv6! internal-ipv6-range mtu "
     "network-firewall-policy-enforcement-order=AFTER_CLASSIC_FIREWALL|BEFORE_CLASSIC_FIREWALL "
     "network-profile range subnet-mode=auto|custom|legacy @name"},
    {"compute networks delete", "Delete Compute Engine networks", "@name"},
    {"compute networks describe", "Describe a Compute Engine network", "@name"},
    {"compute networks get-effective-firewalls",
     "Get the effective firewalls of a Compute Engine network",
     "filter limit page-size regexp sort-by uri! @name @names"},
    {"compute networks list", "List Google Compute Engine networks",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute networks peerings", "List, create, and delete, and update VPC Network Peering", ""},
    {"compute networks peerings create", "Create a Compute Engine network peering",
     "async! auto-create-routes! export-custom-routes! export-subnet-routes-with-public-ip! "
     "import-custom-routes! import-subnet-routes-with-public-ip! network peer-network peer-project "
     "stack-type @name"},
    {"compute networks peerings delete", "Delete a Compute Engine network peering",
     "network @name"},
    {"compute networks peerings list", "List Google Compute Engine peerings",
     "filter limit network page-size sort-by uri!"},
    {"compute networks peerings list-routes",
     "List received or advertised routes for a VPC network peering",
     "direction=INCOMING|OUTGOING filter limit network page-size region sort-by uri! @name"},
    {"compute networks peerings update", "Update a Compute Engine network peering",
     "export-custom-routes! export-subnet-routes-with-public-ip! import-custom-routes! "
     "import-subnet-routes-with-public-ip! network stack-type @name"},
    {"compute networks subnets",
     "List, describe, and delete, and update Compute Engine subnetworks", ""},
    {"compute networks subnets add-iam-policy-binding",
     "Add an IAM policy binding to a Compute Engine subnetwork", "member region role @subnetwork"},
    {"compute networks subnets create", "Define a subnet for a network in custom subnet mode",
     "description enable-flow-logs! enable-private-ip-google-access! external-ipv6-prefix "
     "ip-collection ipv6-access-type=EXTERNAL|INTERNAL "
     "logging-aggregation-interval=interval-10-min|interval-15-min|interval-1-min|interval-30-sec|"
     "interval-5-min|interval-5-sec logging-filter-expr logging-flow-sampling "
     "logging-metadata=custom|exclude-all|include-all logging-metadata-fields network "
     "private-ipv6-google-access-type=disable|enable-bidirectional-access|enable-outbound-vm-"
     "access "
     "purpose=GLOBAL_MANAGED_PROXY|INTERNAL_HTTPS_LOAD_BALANCER|PEER_MIGRATION|PRIVATE|PRIVATE_NAT|"
     "PRIVATE_SERVICE_CONNECT|REGIONAL_MANAGED_PROXY range region reserved-internal-range "
     "role=ACTIVE|BACKUP secondary-range secondary-range-with-reserved-internal-range "
     "stack-type=IPV4_IPV6|IPV4_ONLY|IPV6_ONLY @name"},
    {"compute networks subnets delete", "Delete Google Cloud subnetworks", "region @name"},
    {"compute networks subnets describe", "Describe a Compute Engine subnetwork", "region @name"},
    {"compute networks subnets expand-ip-range",
     "Expand the IP range of a Compute Engine subnetwork", "prefix-length region @name"},
    {"compute networks subnets get-iam-policy",
     "Get the IAM policy for a Compute Engine subnetwork",
     "filter limit page-size region sort-by @subnetwork"},
    {"compute networks subnets list", "List Google Compute Engine subnetworks",
     "filter limit network page-size regexp regions sort-by uri! @names"},
    {"compute networks subnets list-usable", "List Compute Engine subnetworks permitted for use",
     "filter limit page-size sort-by uri!"},
    {"compute networks subnets remove-iam-policy-binding",
     "Remove an IAM policy binding from a Compute Engine subnetwork",
     "member region role @subnetwork"},
    {"compute networks subnets set-iam-policy",
     "Set the IAM policy for a Compute Engine subnetwork", "region @subnetwork @policy-file"},
    {"compute networks subnets update",
     "Updates properties of an existing Compute Engine subnetwork",
     "add-secondary-ranges add-secondary-ranges-with-reserved-internal-range drain-timeout "
     "enable-flow-logs! enable-private-ip-google-access! external-ipv6-prefix ip-collection "
     "ipv6-access-type=EXTERNAL|INTERNAL "
     "logging-aggregation-interval=interval-10-min|interval-15-min|interval-1-min|interval-30-sec|"
     "interval-5-min|interval-5-sec logging-filter-expr logging-flow-sampling "
     "logging-metadata=custom|exclude-all|include-all logging-metadata-fields "
     "private-ipv6-google-access-type=disable|enable-bidirectional-access|enable-outbound-vm-"
     "access purpose=PRIVATE|REGIONAL_MANAGED_PROXY region remove-secondary-ranges role=ACTIVE "
     "stack-type=IPV4_IPV6|IPV4_ONLY @name"},
    {"compute networks update", "Update a Compute Engine network",
     "async! bgp-best-path-selection-mode=LEGACY|STANDARD bgp-bps-always-compare-med! "
     "bgp-bps-inter-region-cost=ADD_COST_TO_MED|DEFAULT bgp-routing-mode=global|regional "
     "enable-ula-internal-ipv6! internal-ipv6-range mtu "
     "network-firewall-policy-enforcement-order=AFTER_CLASSIC_FIREWALL|BEFORE_CLASSIC_FIREWALL "
     "switch-to-custom-subnet-mode! @name"},
    {"compute networks vpc-access", "Manage VPC Access Service resources", ""},
    {"compute networks vpc-access connectors", "Manage Serverless VPC Access Service connectors",
     ""},
    {"compute networks vpc-access connectors create", "Create a VPC Access connector",
     "async! machine-type max-instances max-throughput min-instances min-throughput network range "
     "region subnet subnet-project @connector"},
    {"compute networks vpc-access connectors delete", "Delete a VPC Access connector",
     "async! region @connector"},
    {"compute networks vpc-access connectors describe", "Show metadata for a VPC Access connector",
     "region @connector"},
    {"compute networks vpc-access connectors list", "List VPC Access connectors",
     "filter limit page-size region sort-by uri!"},
    {"compute networks vpc-access connectors update", "Update a VPC Access connector",
     "async! machine-type max-instances min-instances region @connector"},
    {"compute networks vpc-access locations", "Manage locations resource for VPC Access Service",
     ""},
    {"compute networks vpc-access locations list", "List VPC Access Service regions",
     "filter limit page-size sort-by uri!"},
    {"compute networks vpc-access operations", "Manage operations resource for VPC Access Service",
     ""},
    {"compute networks vpc-access operations describe",
     "Show metadata for a VPC Access Service operation", "region @operation"},
    {"compute networks vpc-access operations list", "List VPC Access Service operations",
     "filter limit page-size region sort-by uri!"},
    {"compute operations", "Read and manipulate Compute Engine operations", ""},
    {"compute operations describe", "Describe a Compute Engine operation",
     "global! region zone @name"},
    {"compute operations list", "List Google Compute Engine operations",
     "filter global! limit page-size regexp regions sort-by uri! zones @names"},
    {"compute os-config", "Manage OS Config tasks for Compute Engine VM instances", ""},
    {"compute os-config inventories", "Display inventory of a Compute Engine VM", ""},
    {"compute os-config inventories describe",
     "Describe the inventory data for a Compute Engine VM instance",
     "location view=basic|full @instance"},
    {"compute os-config inventories list",
     "List inventory data for all Compute Engine VM instances in a specified location",
     "filter limit location page-size sort-by uri! view=basic|full"},
    {"compute os-config os-policy-assignment-reports", "Manage OS policy asssignment reports", ""},
    {"compute os-config os-policy-assignment-reports describe",
     "Describe an OS policy assignment report", "instance location @instance-os-policy-assignment"},
    {"compute os-config os-policy-assignment-reports list", "List OS policy assignment reports",
     "assignment-id filter instance limit location page-size sort-by"},
    {"compute os-config os-policy-assignments", "Manage OS policy assignments", ""},
    {"compute os-config os-policy-assignments create", "Create an OS policy assignment",
     "async! file location @os-policy-assignment"},
    {"compute os-config os-policy-assignments delete", "Delete an OS policy assignment",
     "async! location @os-policy-assignment"},
    {"compute os-config os-policy-assignments describe", "Describe an OS policy assignment",
     "location @os-policy-assignment"},
    {"compute os-config os-policy-assignments list",
     "List OS policy assignments for a specified location",
     "filter limit location page-size sort-by uri!"},
    {"compute os-config os-policy-assignments list-revisions",
     "List the revisions of an OS policy assignment",
     "filter limit location page-size sort-by uri! @os-policy-assignment"},
    {"compute os-config os-policy-assignments operations",
     "Manage long-running operations generated from creating or editing OS policy assignments", ""},
    {"compute os-config os-policy-assignments operations cancel",
     "Cancel an OS policy assignment operation", "location os-policy-assignment @operation"},
    {"compute os-config os-policy-assignments operations describe",
     "Describe an OS policy assignment operation", "location os-policy-assignment @operation"},
    {"compute os-config os-policy-assignments update", "Update an OS policy assignment",
     "allow-missing! async! file location @os-policy-assignment"},
    {"compute os-config patch-deployments",
     "Manage guest OS patch deployments for Compute Engine VM instances", ""},
    {"compute os-config patch-deployments create", "Create a patch deployment for a project",
     "file @patch-deployment-id"},
    {"compute os-config patch-deployments delete", "Delete the specified patch deployment",
     "@patch-deployment"},
    {"compute os-config patch-deployments describe", "Describe the specified patch deployment",
     "@patch-deployment"},
    {"compute os-config patch-deployments list", "List patch deployments in a project",
     "filter limit page-size sort-by uri!"},
    {"compute os-config patch-deployments pause", "Pause patch deployment in a project",
     "@patch-deployment"},
    {"compute os-config patch-deployments resume", "Resume patch deployment in a project",
     "@patch-deployment"},
    {"compute os-config patch-deployments update", "Update patch deployment in a project",
     "file @patch-deployment-id"},
    {"compute os-config patch-jobs", "Manage OS patches for Compute Engine VMs", ""},
    {"compute os-config patch-jobs cancel",
     "Cancel a specific OS patch job which must currently be active", "@patch-job"},
    {"compute os-config patch-jobs describe", "Describe a specified OS patch job", "@patch-job"},
    {"compute os-config patch-jobs execute", "Execute an OS patch on the specified VM instances",
     "apt-dist! apt-excludes apt-exclusive-packages async! description display-name dry-run! "
     "duration instance-filter-all! instance-filter-group-labels instance-filter-name-prefixes "
     "instance-filter-names instance-filter-zones mig-instances-allowed! "
     "post-patch-linux-executable post-patch-linux-success-codes post-patch-windows-executable "
     "post-patch-windows-success-codes pre-patch-linux-executable pre-patch-linux-success-codes "
     "pre-patch-windows-executable pre-patch-windows-success-codes "
     "reboot-config=always|default|never rollout-disruption-budget "
     "rollout-disruption-budget-percent rollout-mode=concurrent-zones|zone-by-zone "
     "windows-classifications windows-excludes windows-exclusive-patches yum-excludes "
     "yum-exclusive-packages yum-minimal! yum-security! zypper-categories zypper-excludes "
     "zypper-exclusive-patches zypper-severities zypper-with-optional! zypper-with-update!"},
    {"compute os-config patch-jobs list", "List ongoing and completed patch jobs",
     "filter limit page-size sort-by uri!"},
    {"compute os-config patch-jobs list-instance-details",
     "List the instance details for an OS patch job", "filter limit page-size sort-by @patch-job"},
    {"compute os-config policy-orchestrators", "Manage VM Manager policy orchestrators", ""},
    {"compute os-config policy-orchestrators create", "Create a policy orchestrator",
     "action=delete|upsert async! folder include-folders include-locations include-projects "
     "organization policy-file policy-id policy-type=os_policy_assignment_v1 state=active|stopped "
     "@policy-orchestrator"},
    {"compute os-config policy-orchestrators delete", "Delete a policy orchestrator",
     "async! folder organization @policy-orchestrator"},
    {"compute os-config policy-orchestrators describe", "Describe a policy orchestrator",
     "folder organization @policy-orchestrator"},
    {"compute os-config policy-orchestrators list", "List policy orchestrators",
     "filter folder limit organization page-size sort-by uri!"},
    {"compute os-config policy-orchestrators update", "Update a policy orchestrator",
     "action=delete|upsert async! clear-folders! clear-locations! clear-projects! folder "
     "include-folders include-locations include-projects organization policy-file policy-id "
     "state=active|stopped @policy-orchestrator"},
    {"compute os-config project-feature-settings", "Manage VM Manager project feature settings",
     ""},
    {"compute os-config project-feature-settings describe",
     "Get all VM Manager project feature settings", ""},
    {"compute os-config project-feature-settings update",
     "Update VM Manager project feature settings",
     "patch-and-config-feature-set=full|limited|osconfig-b|osconfig-c"},
    {"compute os-config troubleshoot",
     "Troubleshoot issues with the setup of VM Manager on a specified VM instance",
     "zone @instance-name"},
    {"compute os-config vulnerability-reports",
     "Display vulnerability reports for a Compute Engine VM", ""},
    {"compute os-config vulnerability-reports describe",
     "Describe the vulnerability report data for a Compute Engine VM instance",
     "location @instance"},
    {"compute os-config vulnerability-reports list",
     "List vulnerability report data for all Compute Engine VM instances in a specified location",
     "filter limit location page-size sort-by uri!"},
    {"compute os-login", "Create and manipulate Compute Engine OS Login resources", ""},
    {"compute os-login describe-profile", "Describe the OS Login profile for the current user", ""},
    {"compute os-login remove-profile", "Remove the posix account information for the current user",
     ""},
    {"compute os-login ssh-keys", "List, add, update, and remove OS Login SSH Keys", ""},
    {"compute os-login ssh-keys add", "Add an SSH public key to an OS Login profile",
     "key key-file ttl"},
    {"compute os-login ssh-keys describe", "Describe an SSH Public Key from an OS Login Profile",
     "key key-file"},
    {"compute os-login ssh-keys list", "List SSH public keys from an OS Login profile",
     "filter limit page-size sort-by"},
    {"compute os-login ssh-keys remove", "Remove an SSH public key from an OS Login profile",
     "key key-file"},
    {"compute os-login ssh-keys update", "Update an SSH public key in an OS Login profile",
     "key key-file ttl"},
    {"compute packet-mirrorings", "Manage Compute Engine packet mirroring resources", ""},
    {"compute packet-mirrorings create", "Create a Compute Engine packet mirroring policy",
     "async! collector-ilb description enable! filter-cidr-ranges "
     "filter-direction=both|egress|ingress filter-protocols mirrored-instances mirrored-subnets "
     "mirrored-tags network region @name"},
    {"compute packet-mirrorings delete", "Delete a Compute Engine packet mirroring policy",
     "region @name"},
    {"compute packet-mirrorings describe", "Describe a Compute Engine packet mirroring policy",
     "region @name"},
    {"compute packet-mirrorings list", "List Google Compute Engine packet mirroring policies",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute packet-mirrorings update", "Update a Compute Engine packet mirroring policy",
     "add-filter-cidr-ranges add-filter-protocols add-mirrored-instances add-mirrored-subnets "
     "add-mirrored-tags async! clear-filter-cidr-ranges! clear-filter-protocols! "
     "clear-mirrored-instances! clear-mirrored-subnets! clear-mirrored-tags! collector-ilb "
     "description enable! filter-direction=both|egress|ingress region remove-filter-cidr-ranges "
     "remove-filter-protocols remove-mirrored-instances remove-mirrored-subnets "
     "remove-mirrored-tags set-filter-cidr-ranges set-filter-protocols set-mirrored-instances "
     "set-mirrored-subnets set-mirrored-tags @name"},
    {"compute project-info", "Read and manipulate project-level data like quotas and metadata", ""},
    {"compute project-info add-metadata", "Add or update project-wide metadata",
     "metadata metadata-from-file"},
    {"compute project-info describe", "Describe the Compute Engine project resource", ""},
    {"compute project-info remove-metadata", "Remove project-wide metadata entries", "all! keys"},
    {"compute project-info set-usage-bucket", "Set usage reporting bucket for a project",
     "bucket prefix"},
    {"compute project-info update", "Update a Compute Engine project resource",
     "cloud-armor-tier=CA_STANDARD|CA_ENTERPRISE_PAYGO|CA_ENTERPRISE_ANNUAL "
     "default-network-tier=PREMIUM|STANDARD"},
    {"compute project-zonal-metadata", "Describe and update project zonal metadata", ""},
    {"compute project-zonal-metadata add", "Add or update project zonal metadata", "metadata zone"},
    {"compute project-zonal-metadata describe", "Describe project zonal metadata", "zone"},
    {"compute project-zonal-metadata remove", "Remove project zonal metadata", "all! keys zone"},
    {"compute public-advertised-prefixes", "Manage public advertised prefix resources", ""},
    {"compute public-advertised-prefixes create",
     "Creates a Compute Engine public advertised prefix",
     "description dns-verification-ip pdp-scope=GLOBAL|REGIONAL range @name"},
    {"compute public-advertised-prefixes delete",
     "Deletes a Compute Engine public advertised prefix", "@name"},
    {"compute public-advertised-prefixes describe",
     "Describes a Compute Engine public advertised prefix", "@name"},
    {"compute public-advertised-prefixes list",
     "List Google Compute Engine public advertised prefixes",
     "filter limit page-size sort-by uri!"},
    {"compute public-advertised-prefixes update",
     "Updates a Compute Engine public advertised prefix",
     "announce-prefix! status=ptr-configured withdraw-prefix! @name"},
    {"compute public-delegated-prefixes", "Manage public delegated prefix resources", ""},
    {"compute public-delegated-prefixes create", "Creates a Compute Engine public delegated prefix",
     "allocatable-prefix-length description enable-live-migration! global! "
     "mode=delegation|external-ipv6-forwarding-rule-creation|external-ipv6-subnetwork-creation "
     "public-advertised-prefix public-delegated-prefix range region @name"},
    {"compute public-delegated-prefixes delegated-sub-prefixes", "Manage delegated sub prefixes",
     ""},
    {"compute public-delegated-prefixes delegated-sub-prefixes create",
     "Creates a Compute Engine delegated sub prefix",
     "allocatable-prefix-length create-addresses! delegatee-project description "
     "global-public-delegated-prefix! "
     "mode=delegation|external-ipv6-forwarding-rule-creation|external-ipv6-subnetwork-creation "
     "public-delegated-prefix public-delegated-prefix-region range @name"},
    {"compute public-delegated-prefixes delegated-sub-prefixes delete",
     "Deletes a Compute Engine delegated sub prefix",
     "global-public-delegated-prefix! public-delegated-prefix public-delegated-prefix-region "
     "@name"},
    {"compute public-delegated-prefixes delete", "Deletes a Compute Engine public delegated prefix",
     "global! region @name"},
    {"compute public-delegated-prefixes describe",
     "Describes a Compute Engine public delegated prefix", "global! region @name"},
    {"compute public-delegated-prefixes list",
     "List Google Compute Engine public delegated prefixes", "filter limit page-size sort-by uri!"},
    {"compute public-delegated-prefixes update", "Updates a Compute Engine public delegated prefix",
     "announce-prefix! region withdraw-prefix! @name"},
    {"compute regions", "List Compute Engine regions", ""},
    {"compute regions describe", "Describe a Compute Engine region", "@name"},
    {"compute regions list", "List Google Compute Engine regions",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute reservations", "Manage Compute Engine reservations", ""},
    {"compute reservations add-iam-policy-binding",
     "Add IAM policy binding to a Compute Engine reservation",
     "condition condition-from-file member role zone @reservation"},
    {"compute reservations blocks", "Manage Compute Engine reservation blocks", ""},
    {"compute reservations blocks describe", "Describe a Compute Engine reservation block",
     "block-name zone @reservation"},
    {"compute reservations blocks list", "List Compute Engine reservation blocks",
     "filter limit page-size sort-by uri! zone @reservation"},
    {"compute reservations blocks perform-maintenance",
     "Perform maintenance on a reservation block within a reservation",
     "block-name scope=all|running|unused zone @reservation"},
    {"compute reservations create", "Create a Compute Engine reservation",
     "accelerator description local-ssd machine-type min-cpu-platform "
     "require-specific-reservation! reservation-sharing-policy=ALLOW_ALL|DISALLOW_ALL "
     "resource-policies share-setting=local|projects share-with source-instance-template vm-count "
     "zone @reservation"},
    {"compute reservations delete", "Delete a Compute Engine reservation",
     "async! zone @reservation"},
    {"compute reservations describe", "Show details about a Compute Engine reservation",
     "zone @reservation"},
    {"compute reservations get-iam-policy", "Get the IAM policy for a Compute Engine reservation",
     "filter limit page-size sort-by zone @reservation"},
    {"compute reservations list", "List Compute Engine reservations",
     "filter limit page-size sort-by uri! @names"},
    {"compute reservations perform-maintenance",
     "Perform maintenance on a reservation, only applicable to reservations with reservation "
     "blocks",
     "scope=all|running|unused zone @reservation"},
    {"compute reservations remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine reservation",
     "all! condition condition-from-file member role zone @reservation"},
    {"compute reservations set-iam-policy", "Set the IAM policy for a Compute Engine reservation",
     "zone @reservation @policy-file"},
    {"compute reservations sub-blocks", "Manage Compute Engine reservation sub blocks", ""},
    {"compute reservations sub-blocks describe", "Describe a Compute Engine reservation sub block",
     "block-name sub-block-name zone @reservation"},
    {"compute reservations sub-blocks list", "List Compute Engine reservation sub blocks",
     "block-name filter limit page-size sort-by uri! zone @reservation"},
    {"compute reservations update", "Update Compute Engine reservations",
     "add-share-with enable-emergent-maintenance! remove-share-with "
     "reservation-sharing-policy=ALLOW_ALL|DISALLOW_ALL vm-count zone @reservation"},
    {"compute reset-windows-password", "Reset and return a password for a Windows machine instance",
     "user zone @instance-name"},
    {"compute resource-policies", "Manage Compute Engine Resource Policies", ""},
    {"compute resource-policies create", "Create Compute Engine Resource Policies", ""},
    {"compute resource-policies create disk-consistency-group",
     "Create a Compute Engine Disk Consistency Group resource policy", "description region @name"},
    {"compute resource-policies create group-placement",
     "Create a Compute Engine group placement resource policy",
     "availability-domain-count collocation=collocated|unspecified-collocation description "
     "gpu-topology region vm-count @name"},
    {"compute resource-policies create instance-schedule",
     "Create a Compute Engine instance schedule resource policy",
     "description end-date initiation-date region timezone vm-start-schedule vm-stop-schedule "
     "@name"},
    {"compute resource-policies create snapshot-schedule",
     "Create a Compute Engine Snapshot Schedule Resource Policy",
     "daily-schedule! description guest-flush! hourly-schedule max-retention-days "
     "on-source-disk-delete=apply-retention-policy|keep-auto-snapshots region snapshot-labels "
     "start-time storage-location "
     "weekly-schedule=monday|tuesday|wednesday|thursday|friday|saturday|sunday "
     "weekly-schedule-from-file @name"},
    {"compute resource-policies create workload-policy",
     "Create a Compute Engine workload resource policy",
     "accelerator-topology description max-topology-distance=BLOCK|CLUSTER|SUBBLOCK region "
     "type=HIGH_AVAILABILITY|HIGH_THROUGHPUT @name"},
    {"compute resource-policies delete", "Delete a Compute Engine resource policy", "region @name"},
    {"compute resource-policies describe", "Describe a Compute Engine resource policy",
     "region @name"},
    {"compute resource-policies get-iam-policy",
     "Get the IAM policy for a Compute Engine resource policy",
     "filter limit page-size region sort-by @resource-policy"},
    {"compute resource-policies list", "List Google Compute Engine resource policies",
     "filter limit page-size sort-by uri! @names"},
    {"compute resource-policies set-iam-policy",
     "Set the IAM policy for a Compute Engine resource policy",
     "region @resource-policy @policy-file"},
    {"compute resource-policies update", "Update Compute Engine Resource Policies", ""},
    {"compute resource-policies update instance-schedule",
     "Update a Compute Engine Instance Schedule Resource Policy",
     "description end-date initiation-date region timezone vm-start-schedule vm-stop-schedule "
     "@name"},
    {"compute resource-policies update snapshot-schedule",
     "Update a Compute Engine Snapshot Schedule Resource Policy",
     "daily-schedule! description hourly-schedule max-retention-days "
     "on-source-disk-delete=apply-retention-policy|keep-auto-snapshots region snapshot-labels "
     "start-time weekly-schedule=monday|tuesday|wednesday|thursday|friday|saturday|sunday "
     "weekly-schedule-from-file @name"},
    {"compute routers", "List, create, and delete Compute Engine routers", ""},
    {"compute routers add-bgp-peer", "Add a BGP peer to a Compute Engine router",
     "advertised-route-priority advertisement-mode=CUSTOM|DEFAULT async! bfd-min-receive-interval "
     "bfd-min-transmit-interval bfd-multiplier "
     "bfd-session-initialization-mode=ACTIVE|DISABLED|PASSIVE custom-learned-route-priority "
     "enable-ipv4! enable-ipv6! enabled! export-policies import-policies instance instance-zone "
     "interface ipv4-nexthop-address ipv6-nexthop-address md5-authentication-key peer-asn "
     "peer-ip-address peer-ipv4-nexthop-address peer-ipv6-nexthop-address peer-name region "
     "set-advertisement-groups set-advertisement-ranges set-custom-learned-route-ranges @name"},
    {"compute routers add-interface", "Add an interface to a Compute Engine router",
     "interconnect-attachment interconnect-attachment-region interface-name ip-address "
     "ip-version=IPV4|IPV6 mask-length redundant-interface region subnetwork subnetwork-region "
     "vpn-tunnel vpn-tunnel-region @name"},
    {"compute routers add-route-policy", "Add an empty route policy to a Compute Engine router",
     "policy-name policy-type=EXPORT|IMPORT region @name"},
    {"compute routers add-route-policy-term",
     "Adds a new term to an existing route policy of a Comute Engine router",
     "actions match policy-name priority region @name"},
    {"compute routers create", "Create a Compute Engine router",
     "advertisement-mode=CUSTOM|DEFAULT asn async! bgp-identifier-range description "
     "encrypted-interconnect-router! keepalive-interval network region set-advertisement-groups "
     "set-advertisement-ranges @name"},
    {"compute routers delete", "Delete Compute Engine routers", "region @name"},
    {"compute routers describe", "Describe a Compute Engine router", "region @name"},
    {"compute routers download-route-policy",
     "Download a route policy from a Compute Engine router",
     "file-format=json|yaml file-name policy-name region @name"},
    {"compute routers get-nat-ip-info", "Display NAT IP information in a router",
     "nat-name region @name"},
    {"compute routers get-nat-mapping-info", "Display NAT Mapping information in a router",
     "filter limit nat-name page-size region sort-by @name"},
    {"compute routers get-route-policy", "Get a route policy from a Compute Engine router",
     "policy-name region @name"},
    {"compute routers get-status", "Get status of a Compute Engine router", "region @name"},
    {"compute routers list", "List Google Compute Engine routers",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute routers list-bgp-routes",
     "List routes advertised and learned on individual BGP sessions, both pre- and post-policy "
     "evaluation",
     "address-family=IPV4|IPV6 destination-range filter limit page-size peer policy-applied! "
     "region route-direction=INBOUND|OUTBOUND sort-by uri! @name"},
    {"compute routers list-route-policies", "List route policies from a Compute Engine router",
     "filter limit page-size region sort-by uri! @name"},
    {"compute routers nats", "List, create, describe, and delete Cloud NAT", ""},
    {"compute routers nats create", "Add a NAT to a Compute Engine router",
     "async! auto-allocate-nat-external-ips! auto-network-tier=PREMIUM|STANDARD "
     "enable-dynamic-port-allocation! enable-endpoint-independent-mapping! enable-logging! "
     "endpoint-types icmp-idle-timeout log-filter=ALL|ERRORS_ONLY|TRANSLATIONS_ONLY "
     "max-ports-per-vm min-ports-per-vm nat-all-subnet-ip-ranges? nat-custom-subnet-ip-ranges "
     "nat-external-ip-pool nat-primary-subnet-ip-ranges? nat64-all-v6-subnet-ip-ranges? "
     "nat64-custom-v6-subnet-ip-ranges region router rules tcp-established-idle-timeout "
     "tcp-time-wait-timeout tcp-transitory-idle-timeout type=PRIVATE|PUBLIC udp-idle-timeout "
     "@name"},
    {"compute routers nats delete", "Remove a NAT from a Compute Engine router",
     "region router @name"},
    {"compute routers nats describe", "Describe a NAT in a Compute Engine router",
     "region router @name"},
    {"compute routers nats list", "Lists the NATs on a Compute Engine router", "region router"},
    {"compute routers nats rules", "List, create, update, describe, and delete Cloud NAT Rules",
     ""},
    {"compute routers nats rules create", "Add a Rule to a Compute Engine NAT",
     "async! match nat region router source-nat-active-ips source-nat-active-ranges @rule-number"},
    {"compute routers nats rules delete", "Delete a Rule in a Compute Engine NAT",
     "nat region router @rule-number"},
    {"compute routers nats rules describe", "Describe a Rule in a Compute Engine NAT",
     "nat region router @rule-number"},
    {"compute routers nats rules list", "Lists the NATs on a Compute Engine router",
     "nat region router"},
    {"compute routers nats rules update", "Update a Rule in a Compute Engine NAT",
     "async! clear-source-nat-drain-ips! clear-source-nat-drain-ranges! match nat region router "
     "source-nat-active-ips source-nat-active-ranges source-nat-drain-ips source-nat-drain-ranges "
     "@rule-number"},
    {"compute routers nats update", "Update a NAT on a Compute Engine router",
     "async! auto-allocate-nat-external-ips! auto-network-tier=PREMIUM|STANDARD "
     "clear-icmp-idle-timeout! clear-max-ports-per-vm! clear-min-ports-per-vm! "
     "clear-nat-external-drain-ip-pool! clear-nat-subnet-ip-ranges! clear-nat64-subnet-ip-ranges! "
     "clear-tcp-established-idle-timeout! clear-tcp-time-wait-timeout! "
     "clear-tcp-transitory-idle-timeout! clear-udp-idle-timeout! enable-dynamic-port-allocation! "
     "enable-endpoint-independent-mapping! enable-logging! icmp-idle-timeout "
     "log-filter=ALL|ERRORS_ONLY|TRANSLATIONS_ONLY max-ports-per-vm min-ports-per-vm "
     "nat-all-subnet-ip-ranges? nat-custom-subnet-ip-ranges nat-external-drain-ip-pool "
     "nat-external-ip-pool nat-primary-subnet-ip-ranges? nat64-all-v6-subnet-ip-ranges? "
     "nat64-custom-v6-subnet-ip-ranges region router rules tcp-established-idle-timeout "
     "tcp-time-wait-timeout tcp-transitory-idle-timeout udp-idle-timeout @name"},
    {"compute routers remove-bgp-peer", "Remove a BGP peer from a Compute Engine router",
     "peer-name peer-names region @name"},
    {"compute routers remove-interface", "Remove an interface from a Compute Engine router",
     "interface-name interface-names region @name"},
    {"compute routers remove-route-policy", "Remove a route policy from a Compute Engine router",
     "policy-name region @name"},
    {"compute routers remove-route-policy-term",
     "Remove a route policy term of a Compute Engine router", "policy-name priority region @name"},
    {"compute routers update", "Update a Compute Engine router",
     "add-advertisement-groups add-advertisement-ranges advertisement-mode=CUSTOM|DEFAULT asn "
     "async! bgp-identifier-range keepalive-interval region remove-advertisement-groups "
     "remove-advertisement-ranges set-advertisement-groups set-advertisement-ranges @name"},
    {"compute routers update-bgp-peer", "Update a BGP peer on a Compute Engine router",
     "add-advertisement-groups add-advertisement-ranges add-custom-learned-route-ranges "
     "advertised-route-priority advertisement-mode=CUSTOM|DEFAULT async! bfd-min-receive-interval "
     "bfd-min-transmit-interval bfd-multiplier "
     "bfd-session-initialization-mode=ACTIVE|DISABLED|PASSIVE clear-md5-authentication-key! "
     "custom-learned-route-priority enable-ipv4! enable-ipv6! enabled! export-policies "
     "import-policies interface ip-address ipv4-nexthop-address ipv6-nexthop-address "
     "md5-authentication-key peer-asn peer-ip-address peer-ipv4-nexthop-address "
     "peer-ipv6-nexthop-address peer-name region remove-advertisement-groups "
     "remove-advertisement-ranges remove-custom-learned-route-ranges set-advertisement-groups "
     "set-advertisement-ranges set-custom-learned-route-ranges @name"},
    {"compute routers update-interface", "Update an interface on a Compute Engine router",
     "interconnect-attachment interconnect-attachment-region interface-name ip-address "
     "ip-version=IPV4|IPV6 mask-length region vpn-tunnel vpn-tunnel-region @name"},
    {"compute routers update-route-policy-term",
     "Updates a term of an existing route policy of a Comute Engine router",
     "actions match policy-name priority region @name"},
    {"compute routers upload-route-policy", "Upload a route policy into a Compute Engine router",
     "file-format=json|yaml file-name policy-name region @name"},
    {"compute routes", "Read and manipulate routes", ""},
    {"compute routes create", "Create a new route",
     "description destination-range network next-hop-address next-hop-gateway next-hop-ilb "
     "next-hop-ilb-region next-hop-instance next-hop-instance-zone next-hop-vpn-tunnel "
     "next-hop-vpn-tunnel-region priority resource-manager-tags tags @name"},
    {"compute routes delete", "Delete routes", "@name"},
    {"compute routes describe", "Describe a route", "@name"},
    {"compute routes list", "List non-dynamic Google Compute Engine routes",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute scp", "Copy files to and from Google Compute Engine virtual machines via scp",
     "compress! dest-group dry-run! force-key-file-overwrite! internal-ip! network plain! port "
     "recurse! region scp-flag ssh-key-expiration ssh-key-expire-after ssh-key-file "
     "strict-host-key-checking=yes|no|ask tunnel-through-iap! zone @sources @destination"},
    {"compute security-policies", "Read and manipulate Cloud Armor security policies", ""},
    {"compute security-policies add-layer7-ddos-defense-threshold-config",
     "Add a layer7 ddos defense threshold config to a Compute Engine security policy",
     "auto-deploy-confidence-threshold auto-deploy-expiration-sec "
     "auto-deploy-impacted-baseline-threshold auto-deploy-load-threshold detection-absolute-qps "
     "detection-load-threshold detection-relative-to-baseline-qps threshold-config-name "
     "traffic-granularity-configs @name"},
    {"compute security-policies add-user-defined-field",
     "Add a user defined field to a Compute Engine security policy",
     "base=ipv4|ipv6|tcp|udp mask offset region size user-defined-field-name @name"},
    {"compute security-policies create", "Create a Compute Engine security policy",
     "description file-format=json|yaml file-name global! region "
     "type=CLOUD_ARMOR|CLOUD_ARMOR_EDGE|CLOUD_ARMOR_NETWORK @name"},
    {"compute security-policies delete", "Delete security policies", "global! region @name"},
    {"compute security-policies describe", "Describe a Compute Engine security policy",
     "global! region @name"},
    {"compute security-policies export", "Export security policy configs into YAML or JSON files",
     "file-format=json|yaml file-name global! region @name"},
    {"compute security-policies import", "Import security policy configs into your project",
     "file-format=json|yaml file-name global! region @name"},
    {"compute security-policies list", "List Google Compute Engine security policies",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute security-policies list-preconfigured-expression-sets",
     "List all available preconfigured expression sets", "filter limit page-size sort-by"},
    {"compute security-policies remove-layer7-ddos-defense-threshold-config",
     "Remove a layer7 ddos defense threshold config from a Compute Engine security policy",
     "threshold-config-name @name"},
    {"compute security-policies remove-user-defined-field",
     "Remove a user defined field from a Compute Engine security policy",
     "region user-defined-field-name @name"},
    {"compute security-policies rules",
     "Read and manipulate Compute Engine security policies rules", ""},
    {"compute security-policies rules add-preconfig-waf-exclusion",
     "Add an exclusion configuration for preconfigured WAF evaluation into a security policy rule",
     "region request-cookie-to-exclude request-header-to-exclude request-query-param-to-exclude "
     "request-uri-to-exclude security-policy target-rule-ids target-rule-set @name"},
    {"compute security-policies rules create", "Create a Compute Engine security policy rule",
     "action=allow|deny|deny-403|deny-404|deny-502|rate-based-ban|redirect|redirect-to-recaptcha|"
     "throttle ban-duration-sec ban-threshold-count ban-threshold-interval-sec "
     "conform-action=allow description "
     "enforce-on-key=ip|all|http-header|xff-ip|http-cookie|http-path|sni|region-code|tls-ja3-"
     "fingerprint|user-ip|tls-ja4-fingerprint enforce-on-key-configs enforce-on-key-name "
     "exceed-action=deny-403|deny-404|deny-429|deny-502|deny|redirect exceed-redirect-target "
     "exceed-redirect-type=google-recaptcha|external-302 expression network-dest-ip-ranges "
     "network-dest-ports network-ip-protocols network-src-asns network-src-ip-ranges "
     "network-src-ports network-src-region-codes network-user-defined-fields preview! "
     "rate-limit-threshold-count rate-limit-threshold-interval-sec recaptcha-action-site-keys "
     "recaptcha-session-site-keys redirect-target redirect-type=google-recaptcha|external-302 "
     "region request-headers-to-add security-policy src-ip-ranges @name"},
    {"compute security-policies rules delete", "Delete Compute Engine security policy rules",
     "region security-policy @names"},
    {"compute security-policies rules describe", "Describe a Compute Engine security policy rule",
     "region security-policy @name"},
    {"compute security-policies rules remove-preconfig-waf-exclusion",
     "Remove an exclusion configuration for preconfigured WAF evaluation from a security policy "
     "rule",
     "region request-cookie-to-exclude request-header-to-exclude request-query-param-to-exclude "
     "request-uri-to-exclude security-policy target-rule-ids target-rule-set @name"},
    {"compute security-policies rules update", "Update a Compute Engine security policy rule",
     "action=allow|deny|deny-403|deny-404|deny-502|rate-based-ban|redirect|redirect-to-recaptcha|"
     "throttle ban-duration-sec ban-threshold-count ban-threshold-interval-sec "
     "conform-action=allow description "
     "enforce-on-key=ip|all|http-header|xff-ip|http-cookie|http-path|sni|region-code|tls-ja3-"
     "fingerprint|user-ip|tls-ja4-fingerprint enforce-on-key-configs enforce-on-key-name "
     "exceed-action=deny-403|deny-404|deny-429|deny-502|deny|redirect exceed-redirect-target "
     "exceed-redirect-type=google-recaptcha|external-302 expression network-dest-ip-ranges "
     "network-dest-ports network-ip-protocols network-src-asns network-src-ip-ranges "
     "network-src-ports network-src-region-codes network-user-defined-fields preview! "
     "rate-limit-threshold-count rate-limit-threshold-interval-sec recaptcha-action-site-keys "
     "recaptcha-session-site-keys redirect-target redirect-type=google-recaptcha|external-302 "
     "region request-headers-to-add security-policy src-ip-ranges @name"},
    {"compute security-policies update", "Update a Compute Engine security policy",
     "description enable-layer7-ddos-defense! global! json-custom-content-types "
     "json-parsing=DISABLED|STANDARD|STANDARD_WITH_GRAPHQL "
     "layer7-ddos-defense-rule-visibility=STANDARD|PREMIUM log-level=NORMAL|VERBOSE "
     "network-ddos-protection=STANDARD|ADVANCED|ADVANCED_PREVIEW recaptcha-redirect-site-key "
     "region user-ip-request-headers @name"},
    {"compute service-attachments", "Manage Compute Engine service attachment resources", ""},
    {"compute service-attachments create", "Create a Google Compute Engine service attachment",
     "connection-preference=ACCEPT_AUTOMATIC|ACCEPT_MANUAL consumer-accept-list "
     "consumer-reject-list description domain-names enable-proxy-protocol! "
     "global-producer-forwarding-rule! nat-subnets nat-subnets-region producer-forwarding-rule "
     "producer-forwarding-rule-region propagated-connection-limit reconcile-connections! region "
     "target-service @name"},
    {"compute service-attachments delete",
     "Delete one or more Google Compute Engine service attachments", "region @name"},
    {"compute service-attachments describe",
     "Display details about a Google Compute Engine service attachment", "region @name"},
    {"compute service-attachments list", "List Google Compute Engine service attachments",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute service-attachments update", "Update a Google Compute Engine service attachment",
     "connection-preference=ACCEPT_AUTOMATIC|ACCEPT_MANUAL consumer-accept-list "
     "consumer-reject-list description enable-proxy-protocol! nat-subnets nat-subnets-region "
     "propagated-connection-limit reconcile-connections! region @name"},
    {"compute shared-vpc", "Configure shared VPC", ""},
    {"compute shared-vpc associated-projects",
     "Configure associated projects for Shared VPC networking", ""},
    {"compute shared-vpc associated-projects add",
     "Associate the given project with a given shared VPC host project", "host-project @project"},
    {"compute shared-vpc associated-projects list",
     "List the associated service projects of the given host project",
     "filter limit page-size sort-by uri! @project"},
    {"compute shared-vpc associated-projects remove",
     "Disassociate the given project from the given shared VPC host project",
     "host-project @project"},
    {"compute shared-vpc disable", "Disable the given project as a shared VPC host", "@project"},
    {"compute shared-vpc enable", "Enable the given project as a shared VPC host", "@project"},
    {"compute shared-vpc get-host-project",
     "Get the shared VPC host project that the given project is associated with", "@project"},
    {"compute shared-vpc list-associated-resources",
     "List the resources associated with the given shared VPC host project",
     "filter limit page-size sort-by uri! @project"},
    {"compute shared-vpc organizations", "Configure organizations for Shared VPC networking", ""},
    {"compute shared-vpc organizations list-host-projects",
     "List shared VPC host projects in a given organization",
     "filter limit page-size sort-by uri! @id"},
    {"compute sign-url", "Sign specified URL for use with Cloud CDN Signed URLs",
     "expires-in key-file key-name validate! @url"},
    {"compute snapshot-settings", "Describe and update Compute Engine snapshot settings", ""},
    {"compute snapshot-settings describe", "Describe snapshot settings", ""},
    {"compute snapshot-settings update", "Update snapshot settings",
     "async! storage-location-names storage-location-policy"},
    {"compute snapshots", "List, describe, and delete Compute Engine snapshots", ""},
    {"compute snapshots add-iam-policy-binding",
     "Add IAM policy binding to a Compute Engine snapshot",
     "condition condition-from-file member role @snapshot-name"},
    {"compute snapshots add-labels", "Add labels to Google Compute Engine snapshots",
     "labels @snapshot-name"},
    {"compute snapshots create", "Create Compute Engine snapshots",
     "async! chain-name csek-key-file description guest-flush! labels "
     "snapshot-type=ARCHIVE|STANDARD source-disk source-disk-for-recovery-checkpoint "
     "source-disk-for-recovery-checkpoint-region source-disk-key-file source-disk-region "
     "source-disk-zone source-instant-snapshot source-instant-snapshot-key-file "
     "source-instant-snapshot-region source-instant-snapshot-zone storage-location @name"},
    {"compute snapshots delete", "Delete Compute Engine snapshots", "@snapshot-name"},
    {"compute snapshots describe", "Describe a Compute Engine snapshot", "@snapshot-name"},
    {"compute snapshots get-iam-policy", "Get the IAM policy for a Compute Engine snapshot",
     "filter limit page-size sort-by @snapshot-name"},
    {"compute snapshots list", "List Google Compute Engine snapshots",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute snapshots remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine snapshot",
     "all! condition condition-from-file member role @snapshot-name"},
    {"compute snapshots remove-labels", "Remove labels from Google Compute Engine snapshots",
     "all! labels @snapshot-name"},
    {"compute snapshots set-iam-policy", "Set the IAM policy for a Compute Engine snapshot",
     "@snapshot-name @policy-file"},
    {"compute snapshots update", "Update a Compute Engine snapshot",
     "clear-labels! remove-labels update-labels @snapshot-name"},
    {"compute sole-tenancy", "Read and manage Compute Engine sole-tenancy resources", ""},
    {"compute sole-tenancy node-groups", "Read Compute Engine sole-tenancy node groups", ""},
    {"compute sole-tenancy node-groups add-iam-policy-binding",
     "Add IAM policy binding to a Compute Engine node group", "member role zone @node-group"},
    {"compute sole-tenancy node-groups create", "Create a Compute Engine node group",
     "autoscaler-mode=off|on|only-scale-out description maintenance-interval=as-needed|recurrent "
     "maintenance-policy=default|migrate-within-node-group|restart-in-place "
     "maintenance-window-start-time max-nodes min-nodes node-template "
     "share-setting=projects|organization|local share-with target-size zone @name"},
    {"compute sole-tenancy node-groups delete", "Delete a Compute Engine node group", "zone @name"},
    {"compute sole-tenancy node-groups describe", "Describe a Compute Engine node group",
     "zone @name"},
    {"compute sole-tenancy node-groups get-iam-policy",
     "Get the IAM policy for a Compute Engine node group",
     "filter limit page-size sort-by zone @node-group"},
    {"compute sole-tenancy node-groups list", "List Google Compute Engine node groups",
     "filter limit page-size share-settings! sort-by uri!"},
    {"compute sole-tenancy node-groups list-nodes",
     "List Compute Engine sole-tenant nodes present in a nodegroup",
     "filter limit page-size sort-by zone @name"},
    {"compute sole-tenancy node-groups perform-maintenance",
     "Perform maintenance on nodes in a Compute Engine node group", "nodes start-time zone @name"},
    {"compute sole-tenancy node-groups remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine node group", "member role zone @node-group"},
    {"compute sole-tenancy node-groups set-iam-policy",
     "Set the IAM policy for a Compute Engine node group", "zone @node-group @policy-file"},
    {"compute sole-tenancy node-groups simulate-maintenance-event",
     "Simulate maintenance of a Compute Engine node group", "async! nodes zone @name"},
    {"compute sole-tenancy node-groups update", "Update a Compute Engine node group",
     "add-nodes autoscaler-mode=off|on|only-scale-out delete-nodes max-nodes min-nodes "
     "node-template share-setting=projects|organization|local share-with zone @name"},
    {"compute sole-tenancy node-templates",
     "Read and manage Compute Engine sole-tenancy node templates", ""},
    {"compute sole-tenancy node-templates add-iam-policy-binding",
     "Add IAM policy binding to a Compute Engine node template",
     "member region role @node-template"},
    {"compute sole-tenancy node-templates create", "Create a Compute Engine node template",
     "accelerator cpu-overcommit-type=enabled|none description disk node-affinity-labels "
     "node-requirements node-type region "
     "server-binding=restart-node-on-any-server|restart-node-on-minimal-servers @name"},
    {"compute sole-tenancy node-templates delete", "Delete a Compute Engine node template",
     "region @name"},
    {"compute sole-tenancy node-templates describe", "Describe a Compute Engine node template",
     "region @name"},
    {"compute sole-tenancy node-templates get-iam-policy",
     "Get the IAM Policy for a Compute Engine node template",
     "filter limit page-size region sort-by @node-template"},
    {"compute sole-tenancy node-templates list", "List Google Compute Engine node templates",
     "filter limit page-size sort-by uri!"},
    {"compute sole-tenancy node-templates remove-iam-policy-binding",
     "Remove IAM policy binding from a Compute Engine node template",
     "member region role @node-template"},
    {"compute sole-tenancy node-templates set-iam-policy",
     "Set the IAM policy for a Compute Engine node template", "region @node-template @policy-file"},
    {"compute sole-tenancy node-types", "Read Compute Engine sole-tenancy node types", ""},
    {"compute sole-tenancy node-types describe", "Describe a Compute Engine node type",
     "zone @name"},
    {"compute sole-tenancy node-types list", "List Google Compute Engine node types",
     "filter limit page-size sort-by uri!"},
    {"compute ssh", "SSH into a virtual machine instance",
     "command container dest-group dry-run! force-key-file-overwrite! internal-ip! network plain! "
     "region ssh-flag ssh-key-expiration ssh-key-expire-after ssh-key-file "
     "strict-host-key-checking=yes|no|ask troubleshoot! tunnel-through-iap! zone @user-host "
     "@ssh-args"},
    {"compute ssl-certificates",
     "List, create, and delete Compute Engine SSL certificate resources", ""},
    {"compute ssl-certificates create", "Create a Compute Engine SSL certificate",
     "certificate description domains global! private-key region @name"},
    {"compute ssl-certificates delete", "Delete Compute Engine SSL certificates",
     "global! region @name"},
    {"compute ssl-certificates describe", "Describe a Compute Engine SSL certificate",
     "global! region @name"},
    {"compute ssl-certificates list", "List Google Compute Engine SSL certificates",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute ssl-policies", "List, create, delete and update Compute Engine SSL policies", ""},
    {"compute ssl-policies create", "Create a new Compute Engine SSL policy",
     "custom-features description global! min-tls-version=1.0|1.1|1.2 "
     "profile=COMPATIBLE|CUSTOM|MODERN|RESTRICTED region @ssl-policy"},
    {"compute ssl-policies delete", "Delete Compute Engine SSL policies",
     "global! region @ssl-policy"},
    {"compute ssl-policies describe", "Describe a Compute Engine ssl policy",
     "global! region @ssl-policy"},
    {"compute ssl-policies list", "List Google Compute Engine SSL policies",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute ssl-policies list-available-features",
     "List available features that can be specified in an SSL policy",
     "filter limit page-size region sort-by uri!"},
    {"compute ssl-policies update", "Update a Compute Engine SSL policy",
     "custom-features global! min-tls-version=1.0|1.1|1.2 "
     "profile=COMPATIBLE|CUSTOM|MODERN|RESTRICTED region @ssl-policy"},
    {"compute start-iap-tunnel", "Starts an IAP TCP forwarding tunnel",
     "dest-group iap-tunnel-disable-connection-check! local-host-port network region zone "
     "@instance-name @instance-port"},
    {"compute storage-pool-types", "Read storage pool types", ""},
    {"compute storage-pool-types describe", "Describe a storage pool type",
     "zone @storage-pool-type"},
    {"compute storage-pool-types list", "View storage pools types",
     "filter limit page-size sort-by"},
    {"compute storage-pools", "Read and manipulate storage pools", ""},
    {"compute storage-pools create", "Create a storage pool",
     "async! capacity-provisioning-type=advanced|standard description "
     "performance-provisioning-type=advanced|standard provisioned-capacity provisioned-iops "
     "provisioned-throughput storage-pool-type zone @storage-pool"},
    {"compute storage-pools delete", "Delete a storage pool", "async! zone @storage-pool"},
    {"compute storage-pools describe", "Describe a storage pool", "zone @storage-pool"},
    {"compute storage-pools get-iam-policy", "Get the IAM policy of a storage pool",
     "filter limit page-size sort-by zone @storage-pool"},
    {"compute storage-pools list", "View storage pools", "filter limit page-size sort-by"},
    {"compute storage-pools list-disks", "View the disks that are in a storage pool",
     "zone @storage-pool"},
    {"compute storage-pools set-iam-policy", "Set the IAM policy of the given storage pool",
     "zone @storage-pool @policy-file"},
    {"compute storage-pools update", "Update a storage pool",
     "async! description provisioned-capacity provisioned-iops provisioned-throughput zone "
     "@storage-pool"},
    {"compute target-grpc-proxies", "Manage Compute Engine target gRPC proxy resources", ""},
    {"compute target-grpc-proxies create", "Create a target gRPC proxy",
     "description global-url-map! url-map url-map-region validate-for-proxyless! @name"},
    {"compute target-grpc-proxies delete", "Delete one or more target gRPC proxy", "@name"},
    {"compute target-grpc-proxies describe",
     "Display detailed information about a target gRPC proxy", "@name"},
    {"compute target-grpc-proxies list", "List Google Compute Engine target gRPC proxies",
     "filter limit page-size regexp sort-by uri! @names"},
    {"compute target-http-proxies", "List, create, and delete target HTTP proxies", ""},
    {"compute target-http-proxies create", "Create a target HTTP proxy",
     "description global! global-url-map! http-keep-alive-timeout-sec region url-map "
     "url-map-region @name"},
    {"compute target-http-proxies delete", "Delete target HTTP proxies", "global! region @name"},
    {"compute target-http-proxies describe",
     "Display detailed information about a target HTTP proxy", "global! region @name"},
    {"compute target-http-proxies export", "Export a target HTTP proxy",
     "destination global! region @name"},
    {"compute target-http-proxies import", "Import a target HTTP proxy",
     "global! region source @name"},
    {"compute target-http-proxies list", "List Google Compute Engine target HTTP proxies",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute target-http-proxies update", "Update a target HTTP proxy",
     "clear-http-keep-alive-timeout-sec! global! global-url-map! http-keep-alive-timeout-sec "
     "region url-map url-map-region @name"},
    {"compute target-https-proxies", "List, create, and delete target HTTPS proxies", ""},
    {"compute target-https-proxies create", "Create a target HTTPS proxy",
     "certificate-manager-certificates certificate-map description global! "
     "global-ssl-certificates! global-ssl-policy! global-url-map! http-keep-alive-timeout-sec "
     "quic-override=DISABLE|ENABLE|NONE region server-tls-policy ssl-certificates "
     "ssl-certificates-region ssl-policy ssl-policy-region "
     "tls-early-data=DISABLED|PERMISSIVE|STRICT url-map url-map-region @name"},
    {"compute target-https-proxies delete", "Delete target HTTPS proxies", "global! region @name"},
    {"compute target-https-proxies describe",
     "Display detailed information about a target HTTPS proxy", "global! region @name"},
    {"compute target-https-proxies export", "Export a target HTTPS proxy",
     "destination global! region @name"},
    {"compute target-https-proxies import", "Import a target HTTPS proxy",
     "global! region source @name"},
    {"compute target-https-proxies list", "List Google Compute Engine target HTTPS proxies",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute target-https-proxies update", "Update a target HTTPS proxy",
     "certificate-manager-certificates certificate-map clear-certificate-map! "
     "clear-http-keep-alive-timeout-sec! clear-server-tls-policy! clear-ssl-certificates! "
     "clear-ssl-policy! global! global-ssl-certificates! global-ssl-policy! global-url-map! "
     "http-keep-alive-timeout-sec quic-override=DISABLE|ENABLE|NONE region server-tls-policy "
     "ssl-certificates ssl-certificates-region ssl-policy ssl-policy-region "
     "tls-early-data=DISABLED|PERMISSIVE|STRICT url-map url-map-region @name"},
    {"compute target-instances", "Read and manipulate Compute Engine virtual target instances", ""},
    {"compute target-instances create",
     "Create a target instance for handling traffic from a forwarding rule",
     "description instance instance-zone network zone @name"},
    {"compute target-instances delete", "Delete target instances", "zone @name"},
    {"compute target-instances describe", "Describe a target instance", "zone @name"},
    {"compute target-instances list", "List Google Compute Engine target instances",
     "filter limit page-size regexp sort-by uri! zones @names"},
    {"compute target-instances update", "Update a Compute Engine target instance",
     "security-policy security-policy-region zone @name"},
    {"compute target-pools", "Control Compute Engine target pools for network load balancing", ""},
    {"compute target-pools add-health-checks", "Add a legacy HTTP health check to a target pool",
     "http-health-check region @name"},
    {"compute target-pools add-instances", "Add instances to a target pool",
     "instances instances-zone region zone @name"},
    {"compute target-pools create", "Define a load-balanced pool of virtual machine instances",
     "backup-pool description failover-ratio health-check http-health-check region "
     "session-affinity=CLIENT_IP|CLIENT_IP_PROTO|NONE @name"},
    {"compute target-pools delete", "Delete target pools", "region @name"},
    {"compute target-pools describe", "Describe a Compute Engine target pool", "region @name"},
    {"compute target-pools get-health", "Get the health of instances in a target pool",
     "region @name"},
    {"compute target-pools list", "List Google Compute Engine target pools",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute target-pools remove-health-checks", "Remove an HTTP health check from a target pool",
     "http-health-check region @name"},
    {"compute target-pools remove-instances", "Remove instances from a target pool",
     "instances instances-zone region zone @name"},
    {"compute target-pools set-backup", "Set a backup pool for a target pool",
     "backup-pool failover-ratio region @name"},
    {"compute target-pools update", "Update a Compute Engine target pool",
     "region security-policy security-policy-region @name"},
    {"compute target-ssl-proxies", "List, create, and delete target SSL proxies", ""},
    {"compute target-ssl-proxies create", "Create a target SSL proxy",
     "backend-service certificate-map description global-ssl-policy! proxy-header=NONE|PROXY_V1 "
     "ssl-certificates ssl-policy ssl-policy-region @name"},
    {"compute target-ssl-proxies delete", "Delete target SSL proxies", "@name"},
    {"compute target-ssl-proxies describe", "Display detailed information about a target SSL proxy",
     "@name"},
    {"compute target-ssl-proxies list", "List Google Compute Engine target SSL proxies",
     "filter limit page-size sort-by uri!"},
    {"compute target-ssl-proxies update", "Update a target SSL proxy",
     "backend-service certificate-map clear-certificate-map! clear-ssl-certificates! "
     "clear-ssl-policy! global-ssl-policy! proxy-header=NONE|PROXY_V1 ssl-certificates ssl-policy "
     "ssl-policy-region @name"},
    {"compute target-tcp-proxies", "List, create, and delete target TCP proxies", ""},
    {"compute target-tcp-proxies create", "Create a target TCP proxy",
     "backend-service backend-service-region description global! global-backend-service! "
     "proxy-bind! proxy-header=NONE|PROXY_V1 region @name"},
    {"compute target-tcp-proxies delete", "Delete target TCP proxies", "global! region @name"},
    {"compute target-tcp-proxies describe", "Display detailed information about a target TCP proxy",
     "global! region @name"},
    {"compute target-tcp-proxies list", "List Google Compute Engine target TCP proxies",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute target-tcp-proxies update", "Update a target TCP proxy",
     "backend-service proxy-header=NONE|PROXY_V1 @name"},
    {"compute target-vpn-gateways", "Read and manipulate classic VPN gateways", ""},
    {"compute target-vpn-gateways create", "Create a Cloud VPN Classic Target VPN Gateway",
     "description network region @name"},
    {"compute target-vpn-gateways delete", "Delete Cloud VPN Classic Target VPN Gateways",
     "region @name"},
    {"compute target-vpn-gateways describe",
     "Describe a Compute Engine Cloud VPN Classic Target VPN Gateway", "region @name"},
    {"compute target-vpn-gateways list",
     "List Google Compute Engine Cloud VPN Classic Target VPN Gateways",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute tpus", "List, create, and delete Cloud TPUs", ""},
    {"compute tpus accelerator-types", "List or Describe Available Cloud TPU accelerator types",
     ""},
    {"compute tpus accelerator-types describe",
     "Describe an accelerator type available for Cloud TPUs", "zone @accelerator-type"},
    {"compute tpus accelerator-types list", "List available accelerator types for Cloud TPUs",
     "filter limit page-size sort-by zone"},
    {"compute tpus create", "Create a new Cloud TPU",
     "accelerator-type async! description network preemptible! range zone @tpu"},
    {"compute tpus delete", "Deletes a Cloud TPU", "async! zone @tpu"},
    {"compute tpus describe", "Describe a Cloud TPU", "zone @tpu"},
    {"compute tpus execution-groups",
     "Command group that helps create and manage Cloud TPUs and Compute VMs", ""},
    {"compute tpus execution-groups create", "Create Google Compute TPUs along with VMs",
     "accelerator-type disk-size dry-run! forward-ports! gce-image machine-type name network "
     "preemptible! preemptible-vm! tf-version tpu-only! use-dl-images! use-with-notebook! vm-only! "
     "zone"},
    {"compute tpus execution-groups delete", "Delete TPU Node + VM created by execution group",
     "tpu-only! zone @execution-group-name"},
    {"compute tpus execution-groups describe", "Describe Google Compute TPU + VM combination",
     "zone @execution-group-name"},
    {"compute tpus execution-groups list", "List TPU Node+VM groups created by execution group",
     "filter limit page-size sort-by uri! zone"},
    {"compute tpus list", "List Cloud TPUs", "filter limit page-size sort-by uri! zone"},
    {"compute tpus locations", "List or Describe Available Cloud TPU Locations", ""},
    {"compute tpus locations describe", "Describe a Cloud TPU Location", "@zone"},
    {"compute tpus locations list", "List available locations for Cloud TPUs",
     "filter limit page-size sort-by"},
    {"compute tpus queued-resources", "List, create, delete, and manage Queued Resources", ""},
    {"compute tpus queued-resources create", "Create a Queued Resource",
     "accelerator-type async! data-disk description guaranteed! internal-ips! labels metadata "
     "metadata-from-file network node-count node-id node-prefix range reservation-host-folder "
     "reservation-host-organization reservation-host-project reserved! runtime-version scopes "
     "service-account shielded-secure-boot! spot! subnetwork tags topology type=v2|v3|v4 "
     "valid-after-duration valid-after-time valid-until-duration valid-until-time zone "
     "@queued-resource"},
    {"compute tpus queued-resources delete", "Delete a Queued Resource",
     "async! force! zone @queued-resource"},
    {"compute tpus queued-resources describe", "Describe a Queued Resource",
     "zone @queued-resource"},
    {"compute tpus queued-resources list", "List Queued Resources",
     "filter limit page-size sort-by uri! zone"},
    {"compute tpus queued-resources reset", "Reset a Queued Resource",
     "async! zone @queued-resource"},
    {"compute tpus queued-resources scp",
     "Copy files to and from a Cloud TPU Queued Resource via SCP",
     "batch-size compress! dry-run! force-key-file-overwrite! internal-ip! node plain! recurse! "
     "scp-flag ssh-key-expiration ssh-key-expire-after ssh-key-file "
     "strict-host-key-checking=yes|no|ask tunnel-through-iap! worker zone @sources @destination"},
    {"compute tpus queued-resources ssh", "SSH into a Cloud TPU Queued Resource's node(s)",
     "batch-size command dry-run! force-key-file-overwrite! internal-ip! node output-directory "
     "plain! ssh-flag ssh-key-expiration ssh-key-expire-after ssh-key-file "
     "strict-host-key-checking=yes|no|ask tunnel-through-iap! worker zone @user-queued-resource "
     "@ssh-args"},
    {"compute tpus reimage", "Reimages the OS on a Cloud TPU", "async! zone @tpu"},
    {"compute tpus start", "Start a Cloud TPU", "async! zone @tpu"},
    {"compute tpus stop", "Stop a Cloud TPU", "async! zone @tpu"},
    {"compute tpus topologies", "List available Cloud TPU topologies", ""},
    {"compute tpus topologies list", "List available topologies for Cloud TPUs",
     "filter limit page-size sort-by zone"},
    {"compute tpus tpu-vm", "List, create, and manage Cloud TPU VM nodes", ""},
    {"compute tpus tpu-vm accelerator-types",
     "List or Describe Available Cloud TPU VM node accelerator types", ""},
    {"compute tpus tpu-vm accelerator-types describe",
     "Describe an accelerator type available for Cloud TPU VM nodes", "zone @accelerator-type"},
    {"compute tpus tpu-vm accelerator-types list",
     "List available accelerator types for Cloud TPU VM nodes",
     "filter limit page-size sort-by zone"},
    {"compute tpus tpu-vm create", "Create a new Cloud TPU VM node",
     "accelerator-type async! data-disk description internal-ips! labels metadata "
     "metadata-from-file network preemptible! queue-count range reserved! scopes service-account "
     "shielded-secure-boot! spot! subnetwork tags topology type=v2|v3|v4 zone @tpu"},
    {"compute tpus tpu-vm delete", "Delete a Cloud TPU VM node", "async! zone @tpu"},
    {"compute tpus tpu-vm describe", "Describe a Cloud TPU VM node", "zone @tpu"},
    {"compute tpus tpu-vm get-guest-attributes", "Retrieve the Guest Attributes for a Cloud TPU VM",
     "filter limit page-size query-path sort-by zone @tpu"},
    {"compute tpus tpu-vm list", "List Cloud TPU VM nodes",
     "filter limit page-size sort-by uri! zone"},
    {"compute tpus tpu-vm scp", "Copy files to and from a Cloud TPU VM via SCP",
     "compress! dry-run! force-key-file-overwrite! internal-ip! plain! recurse! scp-flag "
     "ssh-key-expiration ssh-key-expire-after ssh-key-file strict-host-key-checking=yes|no|ask "
     "worker zone @sources @destination"},
    {"compute tpus tpu-vm service-identity", "Commands for Cloud TPU VM service identity", ""},
    {"compute tpus tpu-vm service-identity create",
     "Create a Cloud TPU VM service identity for a project", "zone"},
    {"compute tpus tpu-vm ssh", "SSH into a Cloud TPU VM",
     "command dry-run! force-key-file-overwrite! internal-ip! output-directory plain! ssh-flag "
     "ssh-key-expiration ssh-key-expire-after ssh-key-file strict-host-key-checking=yes|no|ask "
     "worker zone @user-tpu @ssh-args"},
    {"compute tpus tpu-vm start", "Start a Cloud TPU VM node", "async! zone @tpu"},
    {"compute tpus tpu-vm stop", "Stop a Cloud TPU VM node", "async! zone @tpu"},
    {"compute tpus tpu-vm update", "Update a Cloud TPU VM node",
     "add-tags async! attach-disk clear-labels! clear-metadata! clear-tags! description "
     "detach-disk internal-ips! metadata-from-file remove-labels remove-metadata remove-tags "
     "update-labels update-metadata zone @tpu"},
    {"compute tpus tpu-vm versions", "Explore available runtime versions for Cloud TPU VM nodes",
     ""},
    {"compute tpus tpu-vm versions describe",
     "Describe a runtime version available for Cloud TPU VM nodes", "zone @version"},
    {"compute tpus tpu-vm versions list", "List available runtime versions for Cloud TPU VM nodes",
     "filter limit page-size sort-by zone"},
    {"compute tpus versions", "Explore Available Tensorflow versions for Cloud TPUs", ""},
    {"compute tpus versions describe", "Describe a Tensorflow version available for Cloud TPUs",
     "zone @version"},
    {"compute tpus versions list", "List available Tensorflow versions",
     "filter limit page-size sort-by zone"},
    {"compute url-maps", "List, create, and delete URL maps", ""},
    {"compute url-maps add-host-rule", "Add a rule to a URL map to map hosts to a path matcher",
     "description global! hosts path-matcher-name region @url-map"},
    {"compute url-maps add-path-matcher", "Add a path matcher to a URL map",
     "backend-bucket-path-rules backend-service-path-rules default-backend-bucket default-service "
     "delete-orphaned-path-matcher! description existing-host global! new-hosts path-matcher-name "
     "path-rules region @url-map"},
    {"compute url-maps create", "Create a URL map",
     "default-backend-bucket default-service description global! region @url-map"},
    {"compute url-maps delete", "Delete URL maps", "global! region @url-map"},
    {"compute url-maps describe", "Describe a URL map", "global! region @url-map"},
    {"compute url-maps edit", "Modify URL maps", "global! region @url-map"},
    {"compute url-maps export", "Export a URL map", "destination global! region @url-map"},
    {"compute url-maps import", "Import a URL map", "global! region source @url-map"},
    {"compute url-maps invalidate-cdn-cache",
     "Invalidate specified objects for a URL map in Cloud CDN caches",
     "async! global! host path tags @url-map"},
    {"compute url-maps list", "List Google Compute Engine URL maps",
     "filter global! limit page-size regexp regions sort-by uri! @names"},
    {"compute url-maps list-cdn-cache-invalidations",
     "List Cloud CDN cache invalidations for a URL map", "global! limit @url-map"},
    {"compute url-maps remove-host-rule", "Remove a host rule from a URL map",
     "delete-orphaned-path-matcher! global! host region @url-map"},
    {"compute url-maps remove-path-matcher", "Remove a path matcher from a URL map",
     "global! path-matcher-name region @url-map"},
    {"compute url-maps set-default-service",
     "Change the default service or default bucket of a URL map",
     "default-backend-bucket default-service global! region @url-map"},
    {"compute url-maps validate", "Validate a URL map",
     "global! load-balancing-scheme=EXTERNAL|EXTERNAL_MANAGED region source"},
    {"compute vpn-gateways", "read and manipulate Highly Available VPN Gateways", ""},
    {"compute vpn-gateways create", "Create a new Compute Engine Highly Available VPN gateway",
     "description gateway-ip-version=IPV4|IPV6 interconnect-attachments network region "
     "stack-type=IPV4_IPV6|IPV4_ONLY|IPV6_ONLY @name"},
    {"compute vpn-gateways delete", "Delete Compute Engine Highly Available VPN Gateways",
     "region @name"},
    {"compute vpn-gateways describe", "Describe a Compute Engine Highly Available VPN Gateway",
     "region @name"},
    {"compute vpn-gateways get-status",
     "Get status of a Compute Engine Highly Available VPN Gateway", "region @name"},
    {"compute vpn-gateways list", "List Google Compute Engine Highly Available VPN Gateways",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute vpn-gateways update", "Update a Compute Engine Highly Available VPN gateway",
     "clear-labels! region remove-labels update-labels @name"},
    {"compute vpn-tunnels", "Read and manipulate Compute Engine VPN tunnels", ""},
    {"compute vpn-tunnels create", "Create a VPN tunnel",
     "description ike-version=1|2 interface=0|1 local-traffic-selector peer-address "
     "peer-external-gateway peer-external-gateway-interface=0|1|2|3 peer-gcp-gateway "
     "peer-gcp-gateway-region region remote-traffic-selector router router-region shared-secret "
     "target-vpn-gateway target-vpn-gateway-region vpn-gateway vpn-gateway-region @name"},
    {"compute vpn-tunnels delete", "Delete VPN tunnels", "region @name"},
    {"compute vpn-tunnels describe", "Describe a Compute Engine VPN tunnel", "region @name"},
    {"compute vpn-tunnels list", "List Google Compute Engine VPN tunnels",
     "filter limit page-size regexp regions sort-by uri! @names"},
    {"compute zones", "List Compute Engine zones", ""},
    {"compute zones describe", "Describe a Compute Engine zone", "@name"},
    {"compute zones list", "List Google Compute Engine zones",
     "filter limit page-size regexp sort-by uri! @names"},
    {"config configurations", "Manage the set of gcloud named configurations", ""},
    {"config configurations activate", "Activates an existing named configuration",
     "@configuration-name"},
    {"config configurations create", "Creates a new named configuration",
     "activate! @configuration-name"},
    {"config configurations delete", "Deletes a named configuration", "@configuration-names"},
    {"config configurations describe", "Describes a named configuration by listing its properties",
     "all! @configuration-name"},
    {"config configurations list", "Lists existing named configurations", "filter limit sort-by"},
    {"config configurations rename", "Renames a named configuration",
     "new-name @configuration-name"},
    {"config get", "Print the value of a Google Cloud CLI property", "@property"},
    {"config list", "List Google Cloud CLI properties for the currently active configuration",
     "all! filter limit sort-by @property"},
    {"config set", "Set a Google Cloud CLI property", "installation! @property @value"},
    {"config unset", "Unset a Google Cloud CLI property", "installation! @property"},
    {"container attached", "Manage Attached clusters for running containers", ""},
    {"container attached clusters", "Create and manage Attached clusters", ""},
    {"container attached clusters delete", "Delete a registered AttachedCluster resource",
     "allow-missing! async! ignore-errors! location validate-only! @cluster"},
    {"container attached clusters describe", "Describe an Attached cluster", "location @cluster"},
    {"container attached clusters generate-install-manifest",
     "Generate Install Manifest for an Attached cluster",
     "location output-file platform-version proxy-secret-name proxy-secret-namespace @cluster"},
    {"container attached clusters get-credentials", "Get credentials of an Attached cluster",
     "location @cluster"},
    {"container attached clusters import", "Import fleet membership for an Attached cluster",
     "async! context distribution fleet-membership fleet-membership-location kubeconfig location "
     "platform-version proxy-secret-name proxy-secret-namespace validate-only!"},
    {"container attached clusters list", "List Attached clusters",
     "filter limit location page-size sort-by uri!"},
    {"container attached clusters register", "Register an Attached cluster",
     "admin-groups admin-users annotations "
     "binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE context description "
     "disable-cloud-monitoring! distribution enable-cloud-monitoring! enable-managed-prometheus! "
     "fleet-project has-private-issuer! issuer-url kubeconfig location logging platform-version "
     "proxy-secret-name proxy-secret-namespace validate-only! @cluster"},
    {"container attached clusters update", "Update an Attached cluster",
     "admin-groups admin-users annotations async! "
     "binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE clear-admin-groups! "
     "clear-admin-users! clear-description! description disable-cloud-monitoring! "
     "disable-managed-prometheus! enable-cloud-monitoring! enable-managed-prometheus! location "
     "logging platform-version proxy-secret-name proxy-secret-namespace validate-only! @cluster"},
    {"container attached get-server-config",
     "Get Anthos Multi-Cloud server configuration for Attached clusters", "location"},
    {"container attached operations",
     "Manage Anthos Multi-Cloud long running operations for Attached clusters", ""},
    {"container attached operations describe", "Describe an operation", "location @operation-id"},
    {"container attached operations list", "List operations",
     "filter limit location page-size sort-by uri!"},
    {"container attached operations wait", "Wait for an operation to complete",
     "location @operation-id"},
    {"container aws",
     "(DEPRECATED)  Deploy and manage clusters of machines on AWS for running containers", ""},
    {"container aws clusters", "(DEPRECATED)  Create and manage Anthos clusters on AWS", ""},
    {"container aws clusters create", "(DEPRECATED)  Create an Anthos cluster on AWS",
     "admin-groups admin-users annotations async! aws-region "
     "binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE cluster-version "
     "config-encryption-kms-key-arn database-encryption-kms-key-arn description "
     "disable-per-node-pool-sg-rules! enable-managed-prometheus! fleet-project "
     "iam-instance-profile instance-type location logging main-volume-iops main-volume-kms-key-arn "
     "main-volume-size main-volume-throughput main-volume-type=gp2|gp3 pod-address-cidr-blocks "
     "proxy-secret-arn proxy-secret-version-id role-arn role-session-name root-volume-iops "
     "root-volume-kms-key-arn root-volume-size root-volume-throughput root-volume-type=gp2|gp3 "
     "security-group-ids service-address-cidr-blocks ssh-ec2-key-pair subnet-ids tags "
     "validate-only! vpc-id @cluster"},
    {"container aws clusters delete", "(DEPRECATED)  Delete an Anthos cluster on AWS",
     "allow-missing! async! ignore-errors! location validate-only! @cluster"},
    {"container aws clusters describe", "(DEPRECATED)  Describe an Anthos cluster on AWS",
     "location @cluster"},
    {"container aws clusters get-credentials",
     "(DEPRECATED)  Get credentials of an Anthos cluster on AWS",
     "location private-endpoint! @cluster"},
    {"container aws clusters list", "(DEPRECATED)  List Anthos clusters on AWS",
     "filter limit location page-size sort-by uri!"},
    {"container aws clusters update", "(DEPRECATED)  Update an Anthos cluster on AWS",
     "admin-groups admin-users annotations async! "
     "binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE clear-annotations! "
     "clear-description! clear-proxy-config! clear-security-group-ids! clear-ssh-ec2-key-pair! "
     "clear-tags! cluster-version config-encryption-kms-key-arn description "
     "disable-managed-prometheus! disable-per-node-pool-sg-rules! enable-managed-prometheus! "
     "enable-per-node-pool-sg-rules! iam-instance-profile instance-type location logging "
     "proxy-secret-arn proxy-secret-version-id role-arn role-session-name root-volume-iops "
     "root-volume-kms-key-arn root-volume-size root-volume-throughput root-volume-type=gp2|gp3 "
     "security-group-ids ssh-ec2-key-pair tags validate-only! @cluster"},
    {"container aws get-server-config",
     "(DEPRECATED)  Get Anthos Multi-Cloud server configuration for AWS", "location"},
    {"container aws node-pools",
     "(DEPRECATED)  Create and manage node pools in an Anthos cluster on AWS", ""},
    {"container aws node-pools create",
     "(DEPRECATED)  Create a node pool in an Anthos cluster on AWS",
     "annotations async! autoscaling-metrics autoscaling-metrics-granularity cluster "
     "config-encryption-kms-key-arn enable-autorepair! iam-instance-profile instance-type "
     "kubelet-config-cpu-cfs-quota kubelet-config-cpu-cfs-quota-period "
     "kubelet-config-cpu-manager-policy=none|static kubelet-config-pod-pids-limit location "
     "max-nodes max-pods-per-node max-surge-update max-unavailable-update min-nodes node-labels "
     "node-taints node-version proxy-secret-arn proxy-secret-version-id root-volume-iops "
     "root-volume-kms-key-arn root-volume-size root-volume-throughput root-volume-type=gp2|gp3 "
     "security-group-ids spot-instance-types ssh-ec2-key-pair subnet-id tags validate-only! "
     "@node-pool"},
    {"container aws node-pools delete",
     "(DEPRECATED)  Delete a node pool in an Anthos cluster on AWS",
     "allow-missing! async! cluster ignore-errors! location validate-only! @node-pool"},
    {"container aws node-pools describe",
     "(DEPRECATED)  Describe a node pool in an Anthos cluster on AWS",
     "cluster location @node-pool"},
    {"container aws node-pools list", "(DEPRECATED)  List node pools in an Anthos cluster on AWS",
     "cluster filter limit location page-size sort-by uri!"},
    {"container aws node-pools rollback",
     "(DEPRECATED)  Rollback a node pool in an Anthos cluster on AWS",
     "async! cluster location respect-pdb! @node-pool"},
    {"container aws node-pools update",
     "(DEPRECATED)  Update a node pool in an Anthos cluster on AWS",
     "annotations async! autoscaling-metrics autoscaling-metrics-granularity clear-annotations! "
     "clear-autoscaling-metrics! clear-node-labels! clear-proxy-config! clear-security-group-ids! "
     "clear-ssh-ec2-key-pair! clear-tags! cluster config-encryption-kms-key-arn enable-autorepair! "
     "iam-instance-profile instance-type location max-nodes max-surge-update "
     "max-unavailable-update min-nodes node-labels node-version proxy-secret-arn "
     "proxy-secret-version-id root-volume-iops root-volume-kms-key-arn root-volume-size "
     "root-volume-throughput root-volume-type=gp2|gp3 security-group-ids ssh-ec2-key-pair tags "
     "validate-only! @node-pool"},
    {"container aws operations",
     "(DEPRECATED)  Manage Anthos Multi-Cloud long running operations for AWS", ""},
    {"container aws operations cancel", "(DEPRECATED)  Cancel an operation",
     "location @operation-id"},
    {"container aws operations describe", "(DEPRECATED)  Describe an operation",
     "location @operation-id"},
    {"container aws operations list", "(DEPRECATED)  List operations",
     "filter limit location page-size sort-by uri!"},
    {"container aws operations wait", "(DEPRECATED)  Wait for an operation to complete",
     "location @operation-id"},
    {"container azure",
     "(DEPRECATED)  Deploy and manage clusters of machines on Azure for running containers", ""},
    {"container azure clients", "(DEPRECATED)  Create and manage Azure clients", ""},
    {"container azure clients create", "(DEPRECATED)  Create an Azure client",
     "application-id async! location tenant-id validate-only! @client"},
    {"container azure clients delete", "(DEPRECATED)  Delete an Azure client",
     "allow-missing! async! location @client"},
    {"container azure clients describe", "(DEPRECATED)  Describe an Azure client",
     "location @client"},
    {"container azure clients get-public-cert",
     "(DEPRECATED)  Get the public certificate of an Azure client", "location output-file @client"},
    {"container azure clients list", "(DEPRECATED)  List Azure clients",
     "filter limit location page-size sort-by uri!"},
    {"container azure clusters", "(DEPRECATED)  Create and manage Anthos clusters on Azure", ""},
    {"container azure clusters create", "(DEPRECATED)  Create an Anthos cluster on Azure",
     "admin-groups admin-users annotations async! azure-application-id azure-region "
     "azure-tenant-id client cluster-version config-encryption-key-id config-encryption-public-key "
     "database-encryption-key-id description enable-managed-prometheus! endpoint-subnet-id "
     "fleet-project location logging main-volume-size pod-address-cidr-blocks "
     "proxy-resource-group-id proxy-secret-id replica-placements resource-group-id "
     "root-volume-size service-address-cidr-blocks service-load-balancer-subnet-id ssh-public-key "
     "subnet-id tags validate-only! vm-size vnet-id @cluster"},
    {"container azure clusters delete", "(DEPRECATED)  Delete an Anthos cluster on Azure",
     "allow-missing! async! ignore-errors! location @cluster"},
    {"container azure clusters describe", "(DEPRECATED)  Describe an Anthos cluster on Azure",
     "location @cluster"},
    {"container azure clusters get-credentials",
     "(DEPRECATED)  Get credentials of an Anthos cluster on Azure",
     "location private-endpoint! @cluster"},
    {"container azure clusters list", "(DEPRECATED)  List Anthos clusters on Azure",
     "filter limit location page-size sort-by uri!"},
    {"container azure clusters update", "(DEPRECATED)  Update an Anthos cluster on Azure",
     "admin-groups admin-users annotations async! azure-application-id azure-tenant-id "
     "clear-annotations! clear-client! clear-description! client cluster-version description "
     "disable-managed-prometheus! enable-managed-prometheus! location logging ssh-public-key "
     "validate-only! vm-size @cluster"},
    {"container azure get-server-config",
     "(DEPRECATED)  Get Anthos Multi-Cloud server configuration for Azure", "location"},
    {"container azure node-pools",
     "(DEPRECATED)  Create and manage node pools in an Anthos cluster on Azure", ""},
    {"container azure node-pools create",
     "(DEPRECATED)  Create a node pool in an Anthos cluster on Azure",
     "annotations async! azure-availability-zone cluster config-encryption-key-id "
     "config-encryption-public-key enable-autorepair! location max-nodes max-pods-per-node "
     "min-nodes node-labels node-taints node-version proxy-resource-group-id proxy-secret-id "
     "root-volume-size ssh-public-key subnet-id tags validate-only! vm-size @node-pool"},
    {"container azure node-pools delete",
     "(DEPRECATED)  Delete a node pool in an Anthos cluster on Azure",
     "allow-missing! async! cluster ignore-errors! location @node-pool"},
    {"container azure node-pools describe",
     "(DEPRECATED)  Describe a node pool in an Anthos cluster on Azure",
     "cluster location @node-pool"},
    {"container azure node-pools list",
     "(DEPRECATED)  List node pools in an Anthos cluster on Azure",
     "cluster filter limit location page-size sort-by uri!"},
    {"container azure node-pools update",
     "(DEPRECATED)  Update a node pool in an Anthos cluster on Azure",
     "annotations async! clear-annotations! cluster enable-autorepair! location max-nodes "
     "min-nodes node-version ssh-public-key validate-only! @node-pool"},
    {"container azure operations",
     "(DEPRECATED)  Manage Anthos Multi-Cloud long running operations for Azure", ""},
    {"container azure operations cancel", "(DEPRECATED)  Cancel an operation",
     "location @operation-id"},
    {"container azure operations describe", "(DEPRECATED)  Describe an operation",
     "location @operation-id"},
    {"container azure operations list", "(DEPRECATED)  List operations",
     "filter limit location page-size sort-by uri!"},
    {"container azure operations wait", "(DEPRECATED)  Wait for an operation to complete",
     "location @operation-id"},
    {"container bare-metal",
     "Deploy and manage Anthos clusters on bare metal for running containers", ""},
    {"container bare-metal admin-clusters",
     "Create and manage admin clusters in Anthos on bare metal", ""},
    {"container bare-metal admin-clusters create", "Create an Anthos on bare metal admin cluster",
     "admin-users annotations api-server-args async! "
     "binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE "
     "control-plane-load-balancer-port control-plane-node-configs control-plane-node-labels "
     "control-plane-node-taints control-plane-vip description enable-application-logs! "
     "enable-manual-lb! island-mode-pod-address-cidr-blocks "
     "island-mode-service-address-cidr-blocks location login-user lvp-node-mounts-config-path "
     "lvp-node-mounts-config-storage-class lvp-share-path lvp-share-storage-class "
     "maintenance-address-cidr-blocks max-pods-per-node no-proxy shared-path-pv-count uri "
     "validate-only! @admin-cluster"},
    {"container bare-metal admin-clusters describe",
     "Describe an Anthos on bare metal admin cluster", "location @admin-cluster"},
    {"container bare-metal admin-clusters enroll", "Enroll an Anthos on bare metal admin cluster",
     "admin-cluster-membership admin-cluster-membership-location async! location @admin-cluster"},
    {"container bare-metal admin-clusters list", "List Anthos on bare metal admin clusters",
     "filter limit location page-size sort-by uri!"},
    {"container bare-metal admin-clusters query-version-config",
     "Query versions for creating or upgrading an Anthos on bare metal admin cluster",
     "admin-cluster location"},
    {"container bare-metal admin-clusters unenroll",
     "Unenroll an Anthos on bare metal admin cluster so that it is no longer managed by the Anthos "
     "On-Prem API",
     "allow-missing! async! ignore-errors! location validate-only! @admin-cluster"},
    {"container bare-metal admin-clusters update", "Update an Anthos on bare metal admin cluster",
     "api-server-args async! binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE "
     "control-plane-node-configs control-plane-node-labels control-plane-node-taints description "
     "enable-application-logs! island-mode-service-address-cidr-blocks location login-user "
     "maintenance-address-cidr-blocks max-pods-per-node no-proxy uri validate-only! "
     "@admin-cluster"},
    {"container bare-metal clusters", "Create and manage Anthos clusters on bare metal", ""},
    {"container bare-metal clusters create", "Create an Anthos cluster on bare metal",
     "admin-cluster-membership admin-cluster-membership-location admin-cluster-membership-project "
     "admin-users annotations api-server-args async! bgp-address-pools bgp-asn "
     "bgp-load-balancer-node-configs bgp-load-balancer-node-labels bgp-load-balancer-node-taints "
     "bgp-load-balancer-registry-burst bgp-load-balancer-registry-pull-qps bgp-peer-configs "
     "binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE container-runtime "
     "control-plane-load-balancer-port control-plane-node-configs control-plane-node-labels "
     "control-plane-node-taints control-plane-registry-burst control-plane-registry-pull-qps "
     "control-plane-vip description disable-bgp-load-balancer-serialize-image-pulls! "
     "disable-control-plane-serialize-image-pulls! "
     "disable-metal-lb-load-balancer-serialize-image-pulls! enable-advanced-networking! "
     "enable-application-logs! enable-manual-lb! enable-multi-nic-config! enable-sr-iov-config! "
     "ingress-vip island-mode-pod-address-cidr-blocks island-mode-service-address-cidr-blocks "
     "location login-user lvp-node-mounts-config-path lvp-node-mounts-config-storage-class "
     "lvp-share-path lvp-share-storage-class maintenance-address-cidr-blocks max-pods-per-node "
     "metal-lb-address-pools metal-lb-load-balancer-node-configs "
     "metal-lb-load-balancer-node-labels metal-lb-load-balancer-node-taints "
     "metal-lb-load-balancer-registry-burst metal-lb-load-balancer-registry-pull-qps no-proxy "
     "shared-path-pv-count uri validate-only! @cluster"},
    {"container bare-metal clusters delete", "Delete an Anthos cluster on bare metal",
     "allow-missing! async! force! ignore-errors! location validate-only! @cluster"},
    {"container bare-metal clusters describe", "Describe an Anthos cluster on bare metal",
     "location @cluster"},
    {"container bare-metal clusters enroll", "Enroll an Anthos cluster on bare metal",
     "admin-cluster-membership admin-cluster-membership-location admin-cluster-membership-project "
     "async! location @cluster"},
    {"container bare-metal clusters list", "List Anthos clusters on bare metal",
     "filter limit location page-size sort-by uri!"},
    {"container bare-metal clusters query-version-config",
     "Query versions for creating or upgrading an Anthos on bare metal user cluster",
     "admin-cluster-membership admin-cluster-membership-location admin-cluster-membership-project "
     "cluster location"},
    {"container bare-metal clusters update", "Update an Anthos cluster on bare metal",
     "add-annotations admin-users allow-missing! api-server-args async! bgp-address-pools bgp-asn "
     "bgp-load-balancer-node-configs bgp-load-balancer-node-labels bgp-load-balancer-node-taints "
     "bgp-load-balancer-registry-burst bgp-load-balancer-registry-pull-qps bgp-peer-configs "
     "binauthz-evaluation-mode=DISABLED|PROJECT_SINGLETON_POLICY_ENFORCE "
     "control-plane-node-configs control-plane-node-labels control-plane-node-taints "
     "control-plane-registry-burst control-plane-registry-pull-qps description "
     "disable-bgp-load-balancer-serialize-image-pulls! "
     "disable-control-plane-serialize-image-pulls! "
     "disable-metal-lb-load-balancer-serialize-image-pulls! disable-sr-iov-config! "
     "enable-application-logs! enable-bgp-load-balancer-serialize-image-pulls! "
     "enable-control-plane-serialize-image-pulls! "
     "enable-metal-lb-load-balancer-serialize-image-pulls! enable-sr-iov-config! "
     "island-mode-service-address-cidr-blocks location login-user maintenance-address-cidr-blocks "
     "metal-lb-address-pools metal-lb-load-balancer-node-configs "
     "metal-lb-load-balancer-node-labels metal-lb-load-balancer-node-taints "
     "metal-lb-load-balancer-registry-burst metal-lb-load-balancer-registry-pull-qps "
     "remove-annotations validate-only! @cluster"},
    {"container bare-metal node-pools",
     "Create and manage node pools in an Anthos cluster on bare metal", ""},
    {"container bare-metal node-pools create",
     "Create a node pool in an Anthos cluster on bare metal",
     "annotations async! cluster disable-serialize-image-pulls! display-name location node-configs "
     "node-labels node-taints registry-burst registry-pull-qps validate-only! @node-pool"},
    {"container bare-metal node-pools delete",
     "Delete a node pool in an Anthos cluster on bare metal",
     "allow-missing! async! cluster ignore-errors! location validate-only! @node-pool"},
    {"container bare-metal node-pools describe",
     "Describe a node pool in an Anthos cluster on bare metal", "cluster location @node-pool"},
    {"container bare-metal node-pools enroll",
     "Enroll a node pool of a user cluster in Anthos on bare metal",
     "async! cluster location validate-only! @node-pool"},
    {"container bare-metal node-pools list", "List node pools in an Anthos cluster on bare metal",
     "cluster filter limit location page-size sort-by uri!"},
    {"container bare-metal node-pools update",
     "Update a node pool in an Anthos cluster on bare metal",
     "allow-missing! async! cluster disable-serialize-image-pulls! display-name "
     "enable-serialize-image-pulls! location node-configs node-labels node-taints registry-burst "
     "registry-pull-qps validate-only! @node-pool"},
    {"container bare-metal operations", "Manage Anthos on bare metal long running operations", ""},
    {"container bare-metal operations describe", "Describe an operation", "location @operation-id"},
    {"container bare-metal operations list", "List operations",
     "filter limit location page-size sort-by uri!"},
    {"container bare-metal operations wait", "Poll an operation for completion",
     "location @operation-id"},
    {"container binauthz", "Manage attestations for Binary Authorization on Google Cloud Platform",
     ""},
    {"container binauthz attestations",
     "Create and manage Google Binary Authorization attestations", ""},
    {"container binauthz attestations create", "Create a Binary Authorization attestation",
     "artifact-url attestor attestor-project note note-project payload-file public-key-id "
     "signature-file validate!"},
    {"container binauthz attestations list", "List Binary Authorization attestations",
     "artifact-url attestor attestor-project filter limit page-size sort-by uri!"},
    {"container binauthz attestors", "Create and manage Google Binary Authorization Attestors", ""},
    {"container binauthz attestors add-iam-policy-binding",
     "Add IAM policy binding to a Binary Authorization attestor",
     "condition condition-from-file member role @attestor"},
    {"container binauthz attestors create", "Create an Attestor",
     "attestation-authority-note attestation-authority-note-project description @attestor"},
    {"container binauthz attestors delete", "Delete an Attestor", "@attestor"},
    {"container binauthz attestors describe", "Describe an Attestor", "@attestor"},
    {"container binauthz attestors get-iam-policy", "Get the IAM policy for an attestor",
     "filter limit page-size sort-by uri! @attestor"},
    {"container binauthz attestors list", "List Attestors associated with the current project",
     "filter limit page-size sort-by uri!"},
    {"container binauthz attestors public-keys",
     "Create and manage public keys associated with Attestation Authorities", ""},
    {"container binauthz attestors public-keys add", "Add a public key to an Attestor",
     "attestor comment keyversion keyversion-key keyversion-keyring keyversion-location "
     "keyversion-project pgp-public-key-file "
     "pkix-public-key-algorithm=ec-sign-p256-sha256|ec-sign-p384-sha384|ec-sign-p521-sha512|ecdsa-"
     "p256-sha256|ecdsa-p384-sha384|ecdsa-p521-sha512|rsa-pss-2048-sha256|rsa-pss-3072-sha256|rsa-"
     "pss-4096-sha256|rsa-pss-4096-sha512|rsa-sign-pkcs1-2048-sha256|rsa-sign-pkcs1-3072-sha256|"
     "rsa-sign-pkcs1-4096-sha256|rsa-sign-pkcs1-4096-sha512|rsa-sign-pss-2048-sha256|rsa-sign-pss-"
     "3072-sha256|rsa-sign-pss-4096-sha256|rsa-sign-pss-4096-sha512 pkix-public-key-file "
     "public-key-id-override"},
    {"container binauthz attestors public-keys remove", "Remove a public key from an Attestor",
     "attestor @public-key-id"},
    {"container binauthz attestors public-keys update", "Update a public key on an Attestor",
     "attestor comment pgp-public-key-file @public-key-id"},
    {"container binauthz attestors remove-iam-policy-binding",
     "Remove IAM policy binding of a Binary Authorization attestor",
     "all! condition condition-from-file member role @attestor"},
    {"container binauthz attestors set-iam-policy", "Set the IAM policy for an attestor",
     "@attestor-name @policy-file"},
    {"container binauthz attestors update", "Update an existing Attestor", "description @attestor"},
    {"container binauthz create-signature-payload",
     "Create a JSON container image signature object", "artifact-url"},
    {"container binauthz policy", "Create and manage Google Binary Authorization policies", ""},
    {"container binauthz policy add-iam-policy-binding",
     "Add IAM policy binding to a Binary Authorization policy",
     "condition condition-from-file member role"},
    {"container binauthz policy export",
     "Export the Binary Authorization policy for the current project", ""},
    {"container binauthz policy get-iam-policy",
     "Get the IAM policy for a Binary Authorization policy", "filter limit page-size sort-by uri!"},
    {"container binauthz policy import",
     "Import a Binary Authorization policy to the current project",
     "strict-validation! @policy-file"},
    {"container binauthz policy remove-iam-policy-binding",
     "Remove IAM policy binding of a Binary Authorization policy",
     "all! condition condition-from-file member role"},
    {"container binauthz policy set-iam-policy",
     "Set the IAM policy for a Binary Authorization policy", "@policy-file"},
    {"container clusters", "Deploy and teardown Google Kubernetes Engine clusters", ""},
    {"container clusters check-autopilot-compatibility",
     "Check autopilot compatibility of a running cluster",
     "filter limit location page-size region sort-by uri! zone @name"},
    {"container clusters create", "Create a cluster for running containers",
     "accelerator additional-zones additive-vpc-scope-dns-domain addons aggregation-ca "
     "alpha-cluster-feature-gates anonymous-authentication-config=ENABLED|LIMITED async! "
     "auto-monitoring-scope=ALL|NONE autoprovisioning-config-file "
     "autoprovisioning-enable-insecure-kubelet-readonly-port! autoprovisioning-image-type "
     "autoprovisioning-locations autoprovisioning-max-surge-upgrade "
     "autoprovisioning-max-unavailable-upgrade autoprovisioning-min-cpu-platform "
     "autoprovisioning-network-tags autoprovisioning-node-pool-soak-duration "
     "autoprovisioning-resource-manager-tags autoprovisioning-scopes "
     "autoprovisioning-service-account autoprovisioning-standard-rollout-policy "
     "autoscaling-profile binauthz-evaluation-mode=disabled|project-singleton-policy-enforce "
     "boot-disk-kms-key cloud-run-config cluster-ca cluster-dns=clouddns|default|kubedns "
     "cluster-dns-domain cluster-dns-scope=cluster|vpc cluster-ipv4-cidr "
     "cluster-secondary-range-name cluster-version confidential-node-type=sev|sev_snp|tdx "
     "containerd-config-from-file control-plane-disk-encryption-key create-subnetwork "
     "data-cache-count database-encryption-key "
     "dataplane-v2-observability-mode=DISABLED|EXTERNAL_LB|INTERNAL_VPC_LB "
     "default-max-pods-per-node disable-additive-vpc-scope! "
     "disable-dataplane-v2-flow-observability? disable-dataplane-v2-metrics? disable-default-snat! "
     "disable-l4-lb-firewall-reconciliation? disk-size "
     "disk-type=pd-standard|pd-ssd|pd-balanced|hyperdisk-balanced|hyperdisk-extreme|hyperdisk-"
     "throughput enable-authorized-networks-on-private-endpoint! enable-autoprovisioning! "
     "enable-autoprovisioning-autorepair! enable-autoprovisioning-autoupgrade! "
     "enable-autoprovisioning-blue-green-upgrade! enable-autoprovisioning-surge-upgrade! "
     "enable-autorepair! enable-autoscaling! enable-autoupgrade! enable-basic-auth! "
     "enable-binauthz! enable-cilium-clusterwide-network-policy! enable-cloud-logging! "
     "enable-cloud-monitoring! enable-cloud-run-alpha! enable-confidential-nodes! "
     "enable-confidential-storage! enable-cost-allocation! enable-dataplane-v2! "
     "enable-dataplane-v2-flow-observability? enable-dataplane-v2-metrics? enable-dns-access! "
     "enable-fleet! enable-fqdn-network-policy! enable-google-cloud-access! enable-gvnic! "
     "enable-identity-service! enable-image-streaming! "
     "enable-insecure-binding-system-authenticated! "
     "enable-insecure-binding-system-unauthenticated! enable-insecure-kubelet-readonly-port! "
     "enable-intra-node-visibility! enable-ip-access! enable-ip-alias! enable-kubernetes-alpha! "
     "enable-kubernetes-unstable-apis enable-l4-ilb-subsetting! enable-legacy-authorization! "
     "enable-managed-prometheus! enable-master-authorized-networks! enable-master-global-access! "
     "enable-multi-networking! enable-nested-virtualization! enable-network-egress-metering! "
     "enable-network-policy! enable-private-endpoint! enable-private-nodes! "
     "enable-ray-cluster-logging! enable-ray-cluster-monitoring! "
     "enable-resource-consumption-metering! enable-secret-manager! enable-service-externalips! "
     "enable-shielded-nodes! enable-stackdriver-kubernetes! enable-vertical-pod-autoscaling! "
     "ephemeral-storage-local-ssd etcd-api-ca etcd-peer-ca fleet-project "
     "gateway-api=disabled|standard gkeops-etcd-backup-encryption-key hpa-profile image-type "
     "in-transit-encryption=inter-node-transparent|none ipv6-access-type=external|internal "
     "issue-client-certificate! labels local-nvme-ssd-block local-ssd-count location "
     "location-policy=BALANCED|ANY logging logging-variant=DEFAULT|MAX_THROUGHPUT machine-type "
     "maintenance-window maintenance-window-end maintenance-window-recurrence "
     "maintenance-window-start master-authorized-networks master-ipv4-cidr max-accelerator max-cpu "
     "max-memory max-nodes max-nodes-per-pool max-pods-per-node max-surge-upgrade "
     "max-unavailable-upgrade metadata metadata-from-file min-accelerator min-cpu min-cpu-platform "
     "min-memory min-nodes monitoring network network-performance-configs node-labels "
     "node-locations node-taints node-version notification-config num-nodes password patch-update "
     "performance-monitoring-unit=architectural|enhanced|standard placement-policy "
     "placement-type=UNSPECIFIED|COMPACT preemptible! private-endpoint-subnetwork "
     "private-ipv6-google-access-type=bidirectional|disabled|outbound-only region release-channel "
     "reservation reservation-affinity=any|none|specific resource-manager-tags "
     "resource-usage-bigquery-dataset scopes security-group "
     "security-posture=disabled|standard|enterprise service-account service-account-signing-keys "
     "service-account-verification-keys services-ipv4-cidr services-secondary-range-name "
     "shielded-integrity-monitoring! shielded-secure-boot! spot! stack-type=ipv4|ipv4-ipv6 "
     "storage-pools subnetwork system-config-from-file tags threads-per-core "
     "tier=standard|enterprise total-max-nodes total-min-nodes username "
     "workload-metadata=GCE_METADATA|GKE_METADATA workload-pool "
     "workload-vulnerability-scanning=disabled|standard|enterprise zone @name"},
    {"container clusters create-auto", "Create an Autopilot cluster for running containers",
     "additive-vpc-scope-dns-domain aggregation-ca anonymous-authentication-config=ENABLED|LIMITED "
     "async! auto-monitoring-scope=ALL|NONE "
     "autoprovisioning-enable-insecure-kubelet-readonly-port! autoprovisioning-network-tags "
     "autoprovisioning-resource-manager-tags "
     "binauthz-evaluation-mode=disabled|project-singleton-policy-enforce boot-disk-kms-key "
     "cluster-ca cluster-ipv4-cidr cluster-secondary-range-name cluster-version "
     "containerd-config-from-file control-plane-disk-encryption-key create-subnetwork "
     "database-encryption-key dataplane-v2-observability-mode=DISABLED|EXTERNAL_LB|INTERNAL_VPC_LB "
     "disable-additive-vpc-scope! disable-dataplane-v2-flow-observability? "
     "disable-l4-lb-firewall-reconciliation? enable-authorized-networks-on-private-endpoint! "
     "enable-backup-restore! enable-cilium-clusterwide-network-policy! "
     "enable-dataplane-v2-flow-observability? enable-dns-access! enable-fleet! "
     "enable-google-cloud-access! enable-insecure-binding-system-authenticated! "
     "enable-insecure-binding-system-unauthenticated! enable-ip-access! "
     "enable-kubernetes-unstable-apis enable-master-authorized-networks! "
     "enable-master-global-access! enable-multi-networking! enable-private-endpoint! "
     "enable-private-nodes! enable-ray-cluster-logging! enable-ray-cluster-monitoring! "
     "enable-ray-operator! enable-secret-manager! etcd-api-ca etcd-peer-ca fleet-project "
     "gkeops-etcd-backup-encryption-key hpa-profile labels location logging "
     "master-authorized-networks master-ipv4-cidr monitoring network private-endpoint-subnetwork "
     "region release-channel scopes security-group security-posture=disabled|standard|enterprise "
     "service-account service-account-signing-keys service-account-verification-keys "
     "services-ipv4-cidr services-secondary-range-name subnetwork tier=standard|enterprise "
     "workload-policies workload-vulnerability-scanning=disabled|standard|enterprise zone @name"},
    {"container clusters delete", "Delete an existing cluster for running containers",
     "async! location region zone @names"},
    {"container clusters describe", "Describe an existing cluster for running containers",
     "location region zone @name"},
    {"container clusters get-credentials", "Fetch credentials for a running cluster",
     "dns-endpoint! internal-ip! location region zone @name"},
    {"container clusters get-upgrade-info",
     "Get information about upgrades for existing clusters including auto upgrade status, upgrade "
     "history, upgrade targets, and end of support timelines",
     "location region zone @name"},
    {"container clusters list", "List existing clusters for running containers",
     "filter limit location page-size region sort-by uri! zone"},
    {"container clusters resize", "Resizes an existing cluster for running containers",
     "async! location node-pool num-nodes region size zone @name"},
    {"container clusters update", "Update cluster settings for an existing container cluster",
     "add-maintenance-exclusion-end add-maintenance-exclusion-name add-maintenance-exclusion-scope "
     "add-maintenance-exclusion-start additional-pod-ipv4-ranges additive-vpc-scope-dns-domain "
     "anonymous-authentication-config=ENABLED|LIMITED async! auto-monitoring-scope=ALL|NONE "
     "autoprovisioning-cgroup-mode=default|v1|v2 autoprovisioning-config-file "
     "autoprovisioning-enable-insecure-kubelet-readonly-port! autoprovisioning-image-type "
     "autoprovisioning-locations autoprovisioning-max-surge-upgrade "
     "autoprovisioning-max-unavailable-upgrade autoprovisioning-min-cpu-platform "
     "autoprovisioning-network-tags autoprovisioning-node-pool-soak-duration "
     "autoprovisioning-resource-manager-tags autoprovisioning-scopes "
     "autoprovisioning-service-account autoprovisioning-standard-rollout-policy "
     "autoscaling-profile binauthz-evaluation-mode=disabled|project-singleton-policy-enforce "
     "clear-fleet-project! clear-maintenance-window! clear-resource-usage-bigquery-dataset! "
     "cloud-run-config cluster-dns=clouddns|default|kubedns cluster-dns-domain "
     "cluster-dns-scope=cluster|vpc complete-credential-rotation! complete-ip-rotation! "
     "containerd-config-from-file database-encryption-key "
     "dataplane-v2-observability-mode=DISABLED|EXTERNAL_LB|INTERNAL_VPC_LB "
     "disable-additive-vpc-scope! disable-database-encryption! "
     "disable-dataplane-v2-flow-observability? disable-dataplane-v2-metrics? disable-default-snat! "
     "disable-l4-lb-firewall-reconciliation? disable-managed-prometheus! "
     "disable-workload-identity! enable-authorized-networks-on-private-endpoint! "
     "enable-autopilot-compatibility-auditing! enable-autoprovisioning! "
     "enable-autoprovisioning-autorepair! enable-autoprovisioning-autoupgrade! "
     "enable-autoprovisioning-blue-green-upgrade! enable-autoprovisioning-surge-upgrade! "
     "enable-autoscaling! enable-basic-auth! enable-binauthz! "
     "enable-cilium-clusterwide-network-policy! enable-cost-allocation! "
     "enable-dataplane-v2-flow-observability? enable-dataplane-v2-metrics? enable-dns-access! "
     "enable-fleet! enable-fqdn-network-policy! enable-google-cloud-access! "
     "enable-identity-service! enable-image-streaming! "
     "enable-insecure-binding-system-authenticated! "
     "enable-insecure-binding-system-unauthenticated! enable-insecure-kubelet-readonly-port! "
     "enable-intra-node-visibility! enable-ip-access! enable-kubernetes-unstable-apis "
     "enable-l4-ilb-subsetting! enable-l4-lb-firewall-reconciliation? enable-legacy-authorization! "
     "enable-managed-prometheus! enable-master-authorized-networks! enable-master-global-access! "
     "enable-multi-networking! enable-network-egress-metering! enable-network-policy! "
     "enable-private-endpoint! enable-private-nodes! enable-ray-cluster-logging! "
     "enable-ray-cluster-monitoring! enable-resource-consumption-metering! enable-secret-manager! "
     "enable-service-externalips! enable-shielded-nodes! enable-stackdriver-kubernetes! "
     "enable-vertical-pod-autoscaling! fleet-project gateway-api=disabled|standard "
     "generate-password! hpa-profile in-transit-encryption=inter-node-transparent|none location "
     "location-policy=BALANCED|ANY logging logging-service logging-variant=DEFAULT|MAX_THROUGHPUT "
     "maintenance-window maintenance-window-end maintenance-window-recurrence "
     "maintenance-window-start master-authorized-networks max-accelerator max-cpu max-memory "
     "max-nodes min-accelerator min-cpu min-memory min-nodes monitoring monitoring-service "
     "network-performance-configs node-locations node-pool notification-config password "
     "patch-update private-ipv6-google-access-type=bidirectional|disabled|outbound-only region "
     "release-channel remove-additional-pod-ipv4-ranges remove-labels remove-maintenance-exclusion "
     "remove-workload-policies resource-usage-bigquery-dataset security-group "
     "security-posture=disabled|standard|enterprise set-password! stack-type=ipv4|ipv4-ipv6 "
     "start-credential-rotation! start-ip-rotation! tier=standard|enterprise total-max-nodes "
     "total-min-nodes update-addons update-labels username workload-policies workload-pool "
     "workload-vulnerability-scanning=disabled|standard|enterprise zone @name"},
    {"container clusters upgrade",
     "Upgrade the Kubernetes version of an existing container cluster",
     "async! cluster-version image-type location master! node-pool region zone @name"},
    {"container fleet",
     "Centrally manage features and services on all your Kubernetes clusters with fleet", ""},
    {"container fleet cloudrun", "Manage the CloudRun feature", ""},
    {"container fleet cloudrun apply", "Deploy or update the CloudRun feature",
     "config context gke-cluster gke-uri kubeconfig"},
    {"container fleet cloudrun describe", "Describe the status of the CloudRun feature", ""},
    {"container fleet cloudrun disable", "Disable the CloudRun feature", "force!"},
    {"container fleet cloudrun enable", "Enable the CloudRun feature", ""},
    {"container fleet clusterupgrade", "Configure the Fleet clusterupgrade feature", ""},
    {"container fleet clusterupgrade create",
     "Create the clusterupgrade feature for a fleet within a given project",
     "add-upgrade-soaking-override default-upgrade-soaking upgrade-selector upstream-fleet"},
    {"container fleet clusterupgrade describe",
     "Describe the clusterupgrade feature for a fleet within a given project",
     "show-linked-cluster-upgrade!"},
    {"container fleet clusterupgrade update",
     "Update the clusterupgrade feature for a fleet within a given project",
     "add-upgrade-soaking-override default-upgrade-soaking remove-upgrade-soaking-overrides! "
     "reset-upstream-fleet! upgrade-selector upstream-fleet"},
    {"container fleet create", "Create a fleet",
     "async! binauthz-evaluation-mode=disabled|policy-bindings binauthz-policy-bindings "
     "display-name labels security-posture=disabled|standard|enterprise "
     "workload-vulnerability-scanning=disabled|standard|enterprise"},
    {"container fleet dataplane-v2-encryption", "Manage Dataplane V2 Encryption Feature", ""},
    {"container fleet dataplane-v2-encryption describe",
     "Describes the status of the Dataplane V2 Encryption Feature resource", ""},
    {"container fleet dataplane-v2-encryption disable",
     "Disables the Dataplane V2 Encryption Feature", "force!"},
    {"container fleet dataplane-v2-encryption enable",
     "Enables the Dataplane V2 Encryption Feature", ""},
    {"container fleet delete", "Delete a fleet", "async!"},
    {"container fleet describe", "Show fleet info", ""},
    {"container fleet features", "Manage Hub Feature resources", ""},
    {"container fleet features list", "List enabled features",
     "filter limit location page-size sort-by uri!"},
    {"container fleet fleetobservability", "Manage Fleet Observability Feature", ""},
    {"container fleet fleetobservability describe",
     "Describes the status of the Fleet Observability Feature resource", ""},
    {"container fleet fleetobservability disable", "Disables the Fleet Observability Feature",
     "force!"},
    {"container fleet fleetobservability enable", "Enables the Fleet Observability Feature", ""},
    {"container fleet fleetobservability update",
     "Updates the Fleet Observability Feature resource", "logging-config"},
    {"container fleet identity-service", "Manage Identity Service Feature", ""},
    {"container fleet identity-service apply", "Update the Identity Service Feature",
     "config fleet-default-member-config location membership origin=fleet"},
    {"container fleet identity-service delete",
     "Delete a resource from the Identity Service Feature",
     "fleet-default-member-config! location membership"},
    {"container fleet identity-service describe",
     "Prints the status of all clusters with Identity Service installed",
     "filter limit page-size sort-by uri!"},
    {"container fleet identity-service disable", "Disable Identity Service Feature", "force!"},
    {"container fleet identity-service enable", "Enable the Identity Service Feature",
     "fleet-default-member-config"},
    {"container fleet ingress", "Manage Multi-cluster Ingress Feature", ""},
    {"container fleet ingress describe",
     "Describe the status of Multi-cluster Ingress Feature resource", ""},
    {"container fleet ingress disable", "Disable Multi-cluster Ingress Feature", "force!"},
    {"container fleet ingress enable", "Enable Multi-cluster Ingress Feature",
     "config-membership location"},
    {"container fleet ingress update", "Update Multi-cluster Ingress Feature",
     "config-membership location"},
    {"container fleet list", "List fleets visible to the user in an organization",
     "filter limit organization page-size sort-by uri!"},
    {"container fleet memberships",
     "Manage memberships of all your GKE and other Kubernetes clusters with fleets", ""},
    {"container fleet memberships bindings", "Membership Bindings for permissions", ""},
    {"container fleet memberships bindings create", "Create a Membership Binding",
     "labels location membership scope @binding"},
    {"container fleet memberships bindings delete", "Delete a Membership Binding",
     "location membership @binding"},
    {"container fleet memberships bindings describe", "Show Membership-Binding info",
     "location membership @binding"},
    {"container fleet memberships bindings list", "List Bindings in a Membership",
     "filter limit location membership page-size sort-by uri!"},
    {"container fleet memberships bindings update", "Update the Binding in a Membership",
     "clear-labels! location membership remove-labels scope update-labels @binding"},
    {"container fleet memberships delete", "Delete a membership", "async! location @membership"},
    {"container fleet memberships describe", "Describe a membership", "location @membership"},
    {"container fleet memberships generate-gateway-rbac",
     "Generate RBAC policy files for connected clusters by the user",
     "anthos-support! apply! context groups kubeconfig membership rbac-output-file revoke! role "
     "users"},
    {"container fleet memberships get-credentials",
     "Fetch credentials for a fleet-registered cluster to be used in Connect Gateway",
     "location @membership-name"},
    {"container fleet memberships list", "List memberships",
     "filter limit location page-size sort-by uri!"},
    {"container fleet memberships register", "Register a cluster with a fleet",
     "context enable-workload-identity! gke-cluster gke-uri has-private-issuer! "
     "install-connect-agent! internal-ip! kubeconfig location manifest-output-file proxy "
     "public-issuer-url service-account-key-file @membership-name"},
    {"container fleet memberships support-access", "Membership used for support access", ""},
    {"container fleet memberships support-access describe",
     "Describe support access for the specified membership", "location @membership-name"},
    {"container fleet memberships support-access disable",
     "Disable support access for the specified membership", "location @membership-name"},
    {"container fleet memberships support-access enable",
     "Enable support access for the specified membership", "location @membership-name"},
    {"container fleet memberships support-access get-yaml",
     "Generates YAML for anthos support RBAC policies",
     "location rbac-output-file @membership-name"},
    {"container fleet memberships unregister", "Unregister a cluster from a fleet",
     "context gke-cluster gke-uri kubeconfig location uninstall-connect-agent! @membership-name"},
    {"container fleet memberships update", "Update a membership",
     "async! clear-labels! location remove-labels update-labels @membership"},
    {"container fleet mesh", "Manage Service Mesh Feature", ""},
    {"container fleet mesh describe", "Describe the status of Service Mesh Feature resource", ""},
    {"container fleet mesh disable", "Disable Service Mesh Feature",
     "fleet-default-member-config! force!"},
    {"container fleet mesh enable", "Enable Service Mesh Feature", "fleet-default-member-config"},
    {"container fleet mesh update", "Update the configuration of the Service Mesh Feature",
     "config-api=istio|gateway control-plane=automatic|manual|unspecified "
     "fleet-default-member-config location management=automatic|manual memberships origin=fleet"},
    {"container fleet multi-cluster-services", "Manage Multi-cluster Services Feature", ""},
    {"container fleet multi-cluster-services describe",
     "Describe the status of the Multi-cluster Services Feature resource", ""},
    {"container fleet multi-cluster-services disable", "Disable the Multi-cluster Services Feature",
     "force!"},
    {"container fleet multi-cluster-services enable", "Enable the Multi-cluster Services Feature",
     ""},
    {"container fleet operations", "Manage Anthos fleet long-running operations", ""},
    {"container fleet operations describe", "Describe a long-running operation",
     "location @operation"},
    {"container fleet operations list", "List long-running operations",
     "filter limit location page-size sort-by uri!"},
    {"container fleet operations wait", "Poll a long-running operation for completion",
     "location @operation"},
    {"container fleet policycontroller", "Manage Policy Controller Feature", ""},
    {"container fleet policycontroller content", "Manage Policy Controller content", ""},
    {"container fleet policycontroller content bundles", "Manage Policy Controller content bundles",
     ""},
    {"container fleet policycontroller content bundles remove",
     "Removes a bundle installation for Policy Controller content",
     "all-memberships! location memberships @bundle-name"},
    {"container fleet policycontroller content bundles set",
     "Sets bundle installation for Policy Controller content",
     "all-memberships! exempted-namespaces location memberships @bundle-name"},
    {"container fleet policycontroller content templates",
     "Manage Policy Controller content templates", ""},
    {"container fleet policycontroller content templates disable",
     "Disable template installation for Policy Controller content",
     "all-memberships! location memberships"},
    {"container fleet policycontroller content templates enable",
     "Installs the template library for Policy Controller",
     "all-memberships! location memberships"},
    {"container fleet policycontroller deployment",
     "Configure Policy Controller component deployments", ""},
    {"container fleet policycontroller deployment remove",
     "Removes configuration properties from Policy Controller components",
     "all-memberships! effect=NoSchedule|PreferNoSchedule|NoExecute location memberships "
     "@deployment @property @value"},
    {"container fleet policycontroller deployment set",
     "Sets configuration of the Policy Controller components",
     "all-memberships! effect=NoSchedule|PreferNoSchedule|NoExecute location memberships "
     "@deployment @property @value"},
    {"container fleet policycontroller describe", "Describe Policy Controller feature",
     "all-memberships! location memberships"},
    {"container fleet policycontroller detach", "Detach Policy Controller Feature",
     "all-memberships! location memberships"},
    {"container fleet policycontroller disable", "Disable (Uninstall) Policy Controller",
     "all-memberships! fleet-default-member-config! location memberships"},
    {"container fleet policycontroller enable", "Enable Policy Controller Feature",
     "all-memberships! audit-interval clear-exemptable-namespaces! constraint-violation-limit "
     "exemptable-namespaces fleet-default-member-config location log-denies! memberships "
     "monitoring mutation! no-content? no-default-bundles? referential-rules!"},
    {"container fleet policycontroller suspend", "Suspend Policy Controller Feature",
     "all-memberships! location memberships"},
    {"container fleet policycontroller update",
     "Updates the configuration of Policy Controller Feature",
     "all-memberships! audit-interval clear-exemptable-namespaces! constraint-violation-limit "
     "exemptable-namespaces location log-denies! memberships monitoring mutation! origin=FLEET "
     "referential-rules!"},
    {"container fleet rbacrolebindingactuation", "Manage RbacRoleBinding Actuation", ""},
    {"container fleet rbacrolebindingactuation describe",
     "Describe the status of the RbacRoleBinding Actuation Feature in a fleet", ""},
    {"container fleet rbacrolebindingactuation update", "Update RbacRoleBinding Actuation Feature",
     "add-allowed-custom-role allowed-custom-roles remove-allowed-custom-role"},
    {"container fleet scopes", "Manage scopes of all your GKE fleets", ""},
    {"container fleet scopes add-iam-policy-binding", "Add IAM policy binding to a Fleet Scope",
     "member role @scope"},
    {"container fleet scopes create", "Create a new fleet scope",
     "async! labels namespace-labels @scope"},
    {"container fleet scopes delete", "Delete a fleet scope", "async! location @scope"},
    {"container fleet scopes describe", "Describe a fleet scope", "location @scope"},
    {"container fleet scopes get-iam-policy", "Get the IAM policy for a Fleet Scope",
     "filter limit page-size sort-by @scope"},
    {"container fleet scopes list",
     "List fleet scopes in a project permitted to be viewed by the caller",
     "filter limit page-size sort-by uri!"},
    {"container fleet scopes list-memberships", "List memberships bound to a fleet scope",
     "filter limit page-size sort-by uri! @scope"},
    {"container fleet scopes namespaces",
     "Fleet namespaces are the fleet equivalent of k8s cluster namespaces", ""},
    {"container fleet scopes namespaces create", "Create a fleet namespace",
     "labels namespace-labels scope @namespace"},
    {"container fleet scopes namespaces delete", "Delete a fleet namespace", "scope @namespace"},
    {"container fleet scopes namespaces describe", "Show fleet namespace info", "scope @namespace"},
    {"container fleet scopes namespaces get-credentials",
     "Fetch credentials for a membership with a particular namespace",
     "membership membership-location set-namespace-in-config @namespace"},
    {"container fleet scopes namespaces list", "List fleet namespaces in a project",
     "filter limit page-size scope sort-by uri!"},
    {"container fleet scopes namespaces update", "Update a fleet namespace",
     "clear-labels! clear-namespace-labels! remove-labels remove-namespace-labels scope "
     "update-labels update-namespace-labels @namespace"},
    {"container fleet scopes rbacrolebindings", "Fleet scope RBAC RoleBindings for permissions",
     ""},
    {"container fleet scopes rbacrolebindings create", "Create an RBAC RoleBinding",
     "custom-role group labels location role=admin|edit|view scope user @name"},
    {"container fleet scopes rbacrolebindings delete", "Delete a fleet scope RBAC RoleBinding",
     "location scope @name"},
    {"container fleet scopes rbacrolebindings describe",
     "Show fleet scope RBAC RoleBinding information", "location scope @name"},
    {"container fleet scopes rbacrolebindings list", "List RBAC RoleBindings in a fleet scope",
     "filter limit page-size scope sort-by uri!"},
    {"container fleet scopes rbacrolebindings update", "Update a fleet scope RBAC RoleBinding",
     "clear-labels! custom-role group location remove-labels role=admin|edit|view scope "
     "update-labels user @name"},
    {"container fleet scopes remove-iam-policy-binding",
     "Remove IAM policy binding of a Fleet Scope", "member role @scope"},
    {"container fleet scopes update", "Update a scope",
     "add-upgrade-soaking-override clear-labels! clear-namespace-labels! default-upgrade-soaking "
     "location remove-labels remove-namespace-labels remove-upgrade-soaking-overrides! "
     "reset-upstream-scope! update-labels update-namespace-labels upgrade-selector upstream-scope "
     "@scope"},
    {"container fleet update", "Update a fleet",
     "async! binauthz-evaluation-mode=disabled|policy-bindings binauthz-policy-bindings "
     "clear-labels! display-name remove-labels security-posture=disabled|standard|enterprise "
     "update-labels workload-vulnerability-scanning=disabled|standard|enterprise"},
    {"container get-server-config", "Get Kubernetes Engine server config",
     "filter limit location region sort-by zone"},
    {"container hub",
     "Centrally manage features and services on all your Kubernetes clusters with fleet", ""},
    {"container hub cloudrun", "Manage the CloudRun feature", ""},
    {"container hub cloudrun apply", "Deploy or update the CloudRun feature",
     "config context gke-cluster gke-uri kubeconfig"},
    {"container hub cloudrun describe", "Describe the status of the CloudRun feature", ""},
    {"container hub cloudrun disable", "Disable the CloudRun feature", "force!"},
    {"container hub cloudrun enable", "Enable the CloudRun feature", ""},
    {"container hub clusterupgrade", "Configure the Fleet clusterupgrade feature", ""},
    {"container hub clusterupgrade create",
     "Create the clusterupgrade feature for a fleet within a given project",
     "add-upgrade-soaking-override default-upgrade-soaking upgrade-selector upstream-fleet"},
    {"container hub clusterupgrade describe",
     "Describe the clusterupgrade feature for a fleet within a given project",
     "show-linked-cluster-upgrade!"},
    {"container hub clusterupgrade update",
     "Update the clusterupgrade feature for a fleet within a given project",
     "add-upgrade-soaking-override default-upgrade-soaking remove-upgrade-soaking-overrides! "
     "reset-upstream-fleet! upgrade-selector upstream-fleet"},
    {"container hub create", "Create a fleet",
     "async! binauthz-evaluation-mode=disabled|policy-bindings binauthz-policy-bindings "
     "display-name labels security-posture=disabled|standard|enterprise "
     "workload-vulnerability-scanning=disabled|standard|enterprise"},
    {"container hub dataplane-v2-encryption", "Manage Dataplane V2 Encryption Feature", ""},
    {"container hub dataplane-v2-encryption describe",
     "Describes the status of the Dataplane V2 Encryption Feature resource", ""},
    {"container hub dataplane-v2-encryption disable",
     "Disables the Dataplane V2 Encryption Feature", "force!"},
    {"container hub dataplane-v2-encryption enable", "Enables the Dataplane V2 Encryption Feature",
     ""},
    {"container hub delete", "Delete a fleet", "async!"},
    {"container hub describe", "Show fleet info", ""},
    {"container hub features", "Manage Hub Feature resources", ""},
    {"container hub features list", "List enabled features",
     "filter limit location page-size sort-by uri!"},
    {"container hub fleetobservability", "Manage Fleet Observability Feature", ""},
    {"container hub fleetobservability describe",
     "Describes the status of the Fleet Observability Feature resource", ""},
    {"container hub fleetobservability disable", "Disables the Fleet Observability Feature",
     "force!"},
    {"container hub fleetobservability enable", "Enables the Fleet Observability Feature", ""},
    {"container hub fleetobservability update", "Updates the Fleet Observability Feature resource",
     "logging-config"},
    {"container hub identity-service", "Manage Identity Service Feature", ""},
    {"container hub identity-service apply", "Update the Identity Service Feature",
     "config fleet-default-member-config location membership origin=fleet"},
    {"container hub identity-service delete", "Delete a resource from the Identity Service Feature",
     "fleet-default-member-config! location membership"},
    {"container hub identity-service describe",
     "Prints the status of all clusters with Identity Service installed",
     "filter limit page-size sort-by uri!"},
    {"container hub identity-service disable", "Disable Identity Service Feature", "force!"},
    {"container hub identity-service enable", "Enable the Identity Service Feature",
     "fleet-default-member-config"},
    {"container hub ingress", "Manage Multi-cluster Ingress Feature", ""},
    {"container hub ingress describe",
     "Describe the status of Multi-cluster Ingress Feature resource", ""},
    {"container hub ingress disable", "Disable Multi-cluster Ingress Feature", "force!"},
    {"container hub ingress enable", "Enable Multi-cluster Ingress Feature",
     "config-membership location"},
    {"container hub ingress update", "Update Multi-cluster Ingress Feature",
     "config-membership location"},
    {"container hub list", "List fleets visible to the user in an organization",
     "filter limit organization page-size sort-by uri!"},
    {"container hub memberships",
     "Manage memberships of all your GKE and other Kubernetes clusters with fleets", ""},
    {"container hub memberships bindings", "Membership Bindings for permissions", ""},
    {"container hub memberships bindings create", "Create a Membership Binding",
     "labels location membership scope @binding"},
    {"container hub memberships bindings delete", "Delete a Membership Binding",
     "location membership @binding"},
    {"container hub memberships bindings describe", "Show Membership-Binding info",
     "location membership @binding"},
    {"container hub memberships bindings list", "List Bindings in a Membership",
     "filter limit location membership page-size sort-by uri!"},
    {"container hub memberships bindings update", "Update the Binding in a Membership",
     "clear-labels! location membership remove-labels scope update-labels @binding"},
    {"container hub memberships delete", "Delete a membership", "async! location @membership"},
    {"container hub memberships describe", "Describe a membership", "location @membership"},
    {"container hub memberships generate-gateway-rbac",
     "Generate RBAC policy files for connected clusters by the user",
     "anthos-support! apply! context groups kubeconfig membership rbac-output-file revoke! role "
     "users"},
    {"container hub memberships get-credentials",
     "Fetch credentials for a fleet-registered cluster to be used in Connect Gateway",
     "location @membership-name"},
    {"container hub memberships list", "List memberships",
     "filter limit location page-size sort-by uri!"},
    {"container hub memberships register", "Register a cluster with a fleet",
     "context enable-workload-identity! gke-cluster gke-uri has-private-issuer! "
     "install-connect-agent! internal-ip! kubeconfig location manifest-output-file proxy "
     "public-issuer-url service-account-key-file @membership-name"},
    {"container hub memberships support-access", "Membership used for support access", ""},
    {"container hub memberships support-access describe",
     "Describe support access for the specified membership", "location @membership-name"},
    {"container hub memberships support-access disable",
     "Disable support access for the specified membership", "location @membership-name"},
    {"container hub memberships support-access enable",
     "Enable support access for the specified membership", "location @membership-name"},
    {"container hub memberships support-access get-yaml",
     "Generates YAML for anthos support RBAC policies",
     "location rbac-output-file @membership-name"},
    {"container hub memberships unregister", "Unregister a cluster from a fleet",
     "context gke-cluster gke-uri kubeconfig location uninstall-connect-agent! @membership-name"},
    {"container hub memberships update", "Update a membership",
     "async! clear-labels! location remove-labels update-labels @membership"},
    {"container hub mesh", "Manage Service Mesh Feature", ""},
    {"container hub mesh describe", "Describe the status of Service Mesh Feature resource", ""},
    {"container hub mesh disable", "Disable Service Mesh Feature",
     "fleet-default-member-config! force!"},
    {"container hub mesh enable", "Enable Service Mesh Feature", "fleet-default-member-config"},
    {"container hub mesh update", "Update the configuration of the Service Mesh Feature",
     "config-api=istio|gateway control-plane=automatic|manual|unspecified "
     "fleet-default-member-config location management=automatic|manual memberships origin=fleet"},
    {"container hub multi-cluster-services", "Manage Multi-cluster Services Feature", ""},
    {"container hub multi-cluster-services describe",
     "Describe the status of the Multi-cluster Services Feature resource", ""},
    {"container hub multi-cluster-services disable", "Disable the Multi-cluster Services Feature",
     "force!"},
    {"container hub multi-cluster-services enable", "Enable the Multi-cluster Services Feature",
     ""},
    {"container hub operations", "Manage Anthos fleet long-running operations", ""},
    {"container hub operations describe", "Describe a long-running operation",
     "location @operation"},
    {"container hub operations list", "List long-running operations",
     "filter limit location page-size sort-by uri!"},
    {"container hub operations wait", "Poll a long-running operation for completion",
     "location @operation"},
    {"container hub policycontroller", "Manage Policy Controller Feature", ""},
    {"container hub policycontroller content", "Manage Policy Controller content", ""},
    {"container hub policycontroller content bundles", "Manage Policy Controller content bundles",
     ""},
    {"container hub policycontroller content bundles remove",
     "Removes a bundle installation for Policy Controller content",
     "all-memberships! location memberships @bundle-name"},
    {"container hub policycontroller content bundles set",
     "Sets bundle installation for Policy Controller content",
     "all-memberships! exempted-namespaces location memberships @bundle-name"},
    {"container hub policycontroller content templates",
     "Manage Policy Controller content templates", ""},
    {"container hub policycontroller content templates disable",
     "Disable template installation for Policy Controller content",
     "all-memberships! location memberships"},
    {"container hub policycontroller content templates enable",
     "Installs the template library for Policy Controller",
     "all-memberships! location memberships"},
    {"container hub policycontroller deployment",
     "Configure Policy Controller component deployments", ""},
    {"container hub policycontroller deployment remove",
     "Removes configuration properties from Policy Controller components",
     "all-memberships! effect=NoSchedule|PreferNoSchedule|NoExecute location memberships "
     "@deployment @property @value"},
    {"container hub policycontroller deployment set",
     "Sets configuration of the Policy Controller components",
     "all-memberships! effect=NoSchedule|PreferNoSchedule|NoExecute location memberships "
     "@deployment @property @value"},
    {"container hub policycontroller describe", "Describe Policy Controller feature",
     "all-memberships! location memberships"},
    {"container hub policycontroller detach", "Detach Policy Controller Feature",
     "all-memberships! location memberships"},
    {"container hub policycontroller disable", "Disable (Uninstall) Policy Controller",
     "all-memberships! fleet-default-member-config! location memberships"},
    {"container hub policycontroller enable", "Enable Policy Controller Feature",
     "all-memberships! audit-interval clear-exemptable-namespaces! constraint-violation-limit "
     "exemptable-namespaces fleet-default-member-config location log-denies! memberships "
     "monitoring mutation! no-content? no-default-bundles? referential-rules!"},
    {"container hub policycontroller suspend", "Suspend Policy Controller Feature",
     "all-memberships! location memberships"},
    {"container hub policycontroller update",
     "Updates the configuration of Policy Controller Feature",
     "all-memberships! audit-interval clear-exemptable-namespaces! constraint-violation-limit "
     "exemptable-namespaces location log-denies! memberships monitoring mutation! origin=FLEET "
     "referential-rules!"},
    {"container hub rbacrolebindingactuation", "Manage RbacRoleBinding Actuation", ""},
    {"container hub rbacrolebindingactuation describe",
     "Describe the status of the RbacRoleBinding Actuation Feature in a fleet", ""},
    {"container hub rbacrolebindingactuation update", "Update RbacRoleBinding Actuation Feature",
     "add-allowed-custom-role allowed-custom-roles remove-allowed-custom-role"},
    {"container hub scopes", "Manage scopes of all your GKE fleets", ""},
    {"container hub scopes add-iam-policy-binding", "Add IAM policy binding to a Fleet Scope",
     "member role @scope"},
    {"container hub scopes create", "Create a new fleet scope",
     "async! labels namespace-labels @scope"},
    {"container hub scopes delete", "Delete a fleet scope", "async! location @scope"},
    {"container hub scopes describe", "Describe a fleet scope", "location @scope"},
    {"container hub scopes get-iam-policy", "Get the IAM policy for a Fleet Scope",
     "filter limit page-size sort-by @scope"},
    {"container hub scopes list",
     "List fleet scopes in a project permitted to be viewed by the caller",
     "filter limit page-size sort-by uri!"},
    {"container hub scopes list-memberships", "List memberships bound to a fleet scope",
     "filter limit page-size sort-by uri! @scope"},
    {"container hub scopes namespaces",
     "Fleet namespaces are the fleet equivalent of k8s cluster namespaces", ""},
    {"container hub scopes namespaces create", "Create a fleet namespace",
     "labels namespace-labels scope @namespace"},
    {"container hub scopes namespaces delete", "Delete a fleet namespace", "scope @namespace"},
    {"container hub scopes namespaces describe", "Show fleet namespace info", "scope @namespace"},
    {"container hub scopes namespaces get-credentials",
     "Fetch credentials for a membership with a particular namespace",
     "membership membership-location set-namespace-in-config @namespace"},
    {"container hub scopes namespaces list", "List fleet namespaces in a project",
     "filter limit page-size scope sort-by uri!"},
    {"container hub scopes namespaces update", "Update a fleet namespace",
     "clear-labels! clear-namespace-labels! remove-labels remove-namespace-labels scope "
     "update-labels update-namespace-labels @namespace"},
    {"container hub scopes rbacrolebindings", "Fleet scope RBAC RoleBindings for permissions", ""},
    {"container hub scopes rbacrolebindings create", "Create an RBAC RoleBinding",
     "custom-role group labels location role=admin|edit|view scope user @name"},
    {"container hub scopes rbacrolebindings delete", "Delete a fleet scope RBAC RoleBinding",
     "location scope @name"},
    {"container hub scopes rbacrolebindings describe",
     "Show fleet scope RBAC RoleBinding information", "location scope @name"},
    {"container hub scopes rbacrolebindings list", "List RBAC RoleBindings in a fleet scope",
     "filter limit page-size scope sort-by uri!"},
    {"container hub scopes rbacrolebindings update", "Update a fleet scope RBAC RoleBinding",
     "clear-labels! custom-role group location remove-labels role=admin|edit|view scope "
     "update-labels user @name"},
    {"container hub scopes remove-iam-policy-binding", "Remove IAM policy binding of a Fleet Scope",
     "member role @scope"},
    {"container hub scopes update", "Update a scope",
     "add-upgrade-soaking-override clear-labels! clear-namespace-labels! default-upgrade-soaking "
     "location remove-labels remove-namespace-labels remove-upgrade-soaking-overrides! "
     "reset-upstream-scope! update-labels update-namespace-labels upgrade-selector upstream-scope "
     "@scope"},
    {"container hub update", "Update a fleet",
     "async! binauthz-evaluation-mode=disabled|policy-bindings binauthz-policy-bindings "
     "clear-labels! display-name remove-labels security-posture=disabled|standard|enterprise "
     "update-labels workload-vulnerability-scanning=disabled|standard|enterprise"},
    {"container images", "List and manipulate Google Container Registry images", ""},
    {"container images add-tag", "Adds tags to existing image", "@src-image @dest-image"},
    {"container images delete", "Delete existing images", "force-delete-tags! @image-names"},
    {"container images describe", "Lists information about the specified image", "@image-name"},
    {"container images list", "List existing images",
     "filter limit page-size repository sort-by uri!"},
    {"container images list-gcr-usage", "List Container Registry usage",
     "filter folder limit organization page-size sort-by"},
    {"container images list-tags", "List tags and digests for the specified image",
     "filter limit page-size sort-by @image-name"},
    {"container images untag", "Remove existing image tags", "@image-names"},
    {"container node-pools", "Create and delete operations for Google Kubernetes Engine node pools",
     ""},
    {"container node-pools complete-upgrade", "Complete a node pool upgrade",
     "cluster location region zone @name"},
    {"container node-pools create", "Create a node pool in a running cluster",
     "accelerator additional-node-network additional-pod-network async! boot-disk-kms-key cluster "
     "confidential-node-type=sev|sev_snp|tdx|disabled containerd-config-from-file "
     "create-pod-ipv4-range data-cache-count disk-size "
     "disk-type=pd-standard|pd-ssd|pd-balanced|hyperdisk-balanced|hyperdisk-extreme|hyperdisk-"
     "throughput enable-autoprovisioning! enable-autorepair! enable-autoscaling! "
     "enable-autoupgrade! enable-best-effort-provision! enable-blue-green-upgrade! "
     "enable-confidential-nodes! enable-confidential-storage! enable-gvnic! "
     "enable-image-streaming! enable-insecure-kubelet-readonly-port! enable-nested-virtualization! "
     "enable-private-nodes! enable-queued-provisioning! enable-surge-upgrade! "
     "ephemeral-storage-local-ssd flex-start! image-type labels local-nvme-ssd-block "
     "local-ssd-count location location-policy=BALANCED|ANY logging-variant=DEFAULT|MAX_THROUGHPUT "
     "machine-type max-nodes max-pods-per-node max-run-duration max-surge-upgrade "
     "max-unavailable-upgrade metadata metadata-from-file min-cpu-platform min-nodes "
     "min-provision-nodes network-performance-configs node-group node-labels node-locations "
     "node-pool-soak-duration node-taints node-version num-nodes opportunistic-maintenance "
     "performance-monitoring-unit=architectural|enhanced|standard placement-policy "
     "placement-type=UNSPECIFIED|COMPACT pod-ipv4-range preemptible! region reservation "
     "reservation-affinity=any|none|specific resource-manager-tags sandbox scopes "
     "secondary-boot-disk service-account shielded-integrity-monitoring! shielded-secure-boot! "
     "sole-tenant-node-affinity-file spot! standard-rollout-policy storage-pools "
     "system-config-from-file tags threads-per-core total-max-nodes total-min-nodes tpu-topology "
     "windows-os-version=ltsc2019|ltsc2022 workload-metadata=GCE_METADATA|GKE_METADATA zone @name"},
    {"container node-pools delete", "Delete an existing node pool in a running cluster",
     "async! cluster location region zone @name"},
    {"container node-pools describe", "Describe an existing node pool for a cluster",
     "cluster location region zone @name"},
    {"container node-pools get-upgrade-info",
     "Get upgrade information for an existing node pool for a cluster",
     "cluster location region zone @name"},
    {"container node-pools list", "List existing node pools for a cluster",
     "cluster filter limit location page-size region sort-by uri! zone"},
    {"container node-pools rollback", "Rollback a node-pool upgrade",
     "async! cluster location region respect-pdb zone @name"},
    {"container node-pools update", "Updates a node pool in a running cluster",
     "accelerator async! cluster confidential-node-type=sev|sev_snp|tdx|disabled "
     "containerd-config-from-file disk-size "
     "disk-type=pd-standard|pd-ssd|pd-balanced|hyperdisk-balanced|hyperdisk-extreme|hyperdisk-"
     "throughput enable-autoprovisioning! enable-autorepair! enable-autoscaling! "
     "enable-autoupgrade! enable-blue-green-upgrade! enable-confidential-nodes! enable-gvnic! "
     "enable-image-streaming! enable-insecure-kubelet-readonly-port! enable-private-nodes! "
     "enable-queued-provisioning! enable-surge-upgrade! flex-start! labels location "
     "location-policy=BALANCED|ANY logging-variant=DEFAULT|MAX_THROUGHPUT machine-type max-nodes "
     "max-run-duration max-surge-upgrade max-unavailable-upgrade min-nodes "
     "network-performance-configs node-labels node-locations node-pool-soak-duration node-taints "
     "region resource-manager-tags standard-rollout-policy storage-pools system-config-from-file "
     "tags total-max-nodes total-min-nodes windows-os-version=ltsc2019|ltsc2022 "
     "workload-metadata=GCE_METADATA|GKE_METADATA zone @name"},
    {"container operations", "Get and list operations for Google Kubernetes Engine clusters", ""},
    {"container operations cancel", "Cancel a running operation",
     "location region zone @operation-id"},
    {"container operations describe", "Describe an operation",
     "location region zone @operation-id"},
    {"container operations list", "List operations for container clusters",
     "filter limit location page-size region sort-by zone"},
    {"container operations wait", "Poll an operation for completion",
     "location region zone @operation-id"},
    {"container subnets", "Manage subnets to be used by Google Kubernetes Engine clusters", ""},
    {"container subnets list-usable",
     "List subnets usable for cluster creation in a specific project",
     "filter limit network-project page-size sort-by uri!"},
    {"container vmware", "Deploy and manage Anthos clusters on VMware for running containers", ""},
    {"container vmware admin-clusters", "Create and manage admin clusters in Anthos on VMware", ""},
    {"container vmware admin-clusters describe", "Describe an Anthos on VMware admin cluster",
     "location @admin-cluster"},
    {"container vmware admin-clusters enroll", "Enroll an Anthos on VMware admin cluster",
     "admin-cluster-membership admin-cluster-membership-location async! location @admin-cluster"},
    {"container vmware admin-clusters list", "List Anthos on VMware admin clusters",
     "filter limit location page-size sort-by uri!"},
    {"container vmware admin-clusters unenroll", "Unenroll an Anthos on VMware admin cluster",
     "allow-missing! async! location validate-only! @admin-cluster"},
    {"container vmware admin-clusters update", "Update an Anthos on VMware admin cluster",
     "async! location required-platform-version @admin-cluster"},
    {"container vmware clusters", "Create and manage Anthos clusters on VMware", ""},
    {"container vmware clusters create", "Create an Anthos cluster on VMware",
     "admin-cluster-membership admin-cluster-membership-location admin-cluster-membership-project "
     "admin-users annotations async! control-plane-ip-block control-plane-node-port "
     "control-plane-vip cpus description disable-aag-config! disable-control-plane-v2! "
     "disable-vsphere-csi! dns-search-domains dns-servers enable-advanced-networking! "
     "enable-auto-repair! enable-auto-resize! enable-control-plane-v2! enable-dataplane-v2! "
     "enable-dhcp! enable-vm-tracking! f5-config-address f5-config-partition f5-config-snat-pool "
     "ingress-http-node-port ingress-https-node-port ingress-vip konnectivity-server-node-port "
     "location memory metal-lb-config-address-pools ntp-servers pod-address-cidr-blocks replicas "
     "service-address-cidr-blocks static-ip-config-ip-blocks upgrade-policy validate-only! "
     "vcenter-ca-cert-data vcenter-cluster vcenter-datacenter vcenter-datastore vcenter-folder "
     "vcenter-resource-pool vcenter-storage-policy-name @cluster"},
    {"container vmware clusters delete", "Delete an Anthos cluster on VMware",
     "allow-missing! async! force! ignore-errors! location validate-only! @cluster"},
    {"container vmware clusters describe", "Describe an Anthos cluster on VMware",
     "location @cluster"},
    {"container vmware clusters enroll", "Enroll an Anthos cluster on VMware",
     "admin-cluster-membership admin-cluster-membership-location admin-cluster-membership-project "
     "async! local-name location validate-only! @cluster"},
    {"container vmware clusters list", "List Anthos clusters on VMware",
     "filter limit location page-size sort-by uri!"},
    {"container vmware clusters query-version-config",
     "Query versions for creating or upgrading an Anthos on VMware user cluster",
     "admin-cluster-membership admin-cluster-membership-location admin-cluster-membership-project "
     "cluster location"},
    {"container vmware clusters update", "Update an Anthos cluster on VMware",
     "add-annotations admin-users async! cpus description disable-aag-config! disable-auto-repair! "
     "disable-auto-resize! disable-vsphere-csi! enable-aag-config! enable-auto-repair! "
     "enable-auto-resize! enable-vsphere-csi! location memory metal-lb-config-address-pools "
     "remove-annotations static-ip-config-ip-blocks upgrade-policy validate-only! @cluster"},
    {"container vmware clusters upgrade", "Centrally upgrade an Anthos cluster on VMware",
     "location @cluster"},
    {"container vmware node-pools", "Create and manage node pools in an Anthos cluster on VMware",
     ""},
    {"container vmware node-pools create", "Create a node pool in an Anthos cluster on VMware",
     "annotations async! boot-disk-size cluster cpus display-name enable-load-balancer? image "
     "image-type location max-replicas memory min-replicas node-labels node-taints replicas "
     "validate-only! @node-pool"},
    {"container vmware node-pools delete", "Delete a node pool in an Anthos cluster on VMware",
     "allow-missing! async! cluster ignore-errors! location validate-only! @node-pool"},
    {"container vmware node-pools describe", "Describe a node pool in an Anthos cluster on VMware",
     "cluster location @node-pool"},
    {"container vmware node-pools enroll", "Enroll a node pool in an Anthos cluster on VMware",
     "async! cluster location @node-pool"},
    {"container vmware node-pools list", "List node pools in an Anthos cluster on VMware",
     "cluster filter limit location page-size sort-by uri!"},
    {"container vmware node-pools update", "Update a node pool in an Anthos cluster on VMware",
     "async! boot-disk-size cluster cpus disable-load-balancer? display-name enable-load-balancer? "
     "image image-type location max-replicas memory min-replicas node-labels node-taints replicas "
     "validate-only! @node-pool"},
    {"container vmware operations", "Manage Anthos on VMware long running operations", ""},
    {"container vmware operations describe", "Describe an operation", "location @operation-id"},
    {"container vmware operations list", "List operations",
     "filter limit location page-size sort-by uri!"},
    {"container vmware operations wait", "Poll an operation for completion",
     "location @operation-id"},
    {"functions add-iam-policy-binding", "Adds an IAM policy binding for a Google Cloud Function",
     "member region role @name"},
    {"functions add-invoker-policy-binding",
     "Adds an invoker binding to the IAM policy of a Google Cloud Function", "member region @name"},
    {"functions call", "Triggers execution of a Google Cloud Function",
     "cloud-event data region @name"},
    {"functions delete", "Delete a Google Cloud Function", "region @name"},
    {"functions deploy", "Create or update a Google Cloud Function",
     "allow-unauthenticated! binary-authorization build-env-vars-file build-service-account "
     "build-worker-pool clear-binary-authorization! clear-build-env-vars! "
     "clear-build-service-account! clear-build-worker-pool! clear-docker-repository! "
     "clear-env-vars! clear-kms-key! clear-labels! clear-max-instances! clear-min-instances! "
     "clear-secrets! clear-vpc-connector! concurrency cpu "
     "docker-registry=artifact-registry|container-registry docker-repository "
     "egress-settings=private-ranges-only|all entry-point env-vars-file gen2! ignore-file "
     "ingress-settings=all|internal-only|internal-and-gclb kms-key max-instances memory "
     "min-instances region remove-build-env-vars remove-env-vars remove-labels remove-secrets "
     "retry! run-service-account runtime runtime-update-policy=automatic|on-deploy "
     "security-level=secure-always|secure-optional serve-all-traffic-latest-revision! "
     "service-account set-build-env-vars set-env-vars set-secrets source stage-bucket timeout "
     "trigger-bucket trigger-event trigger-event-filters trigger-event-filters-path-pattern "
     "trigger-http! trigger-location trigger-resource trigger-service-account trigger-topic "
     "update-build-env-vars update-env-vars update-labels update-secrets vpc-connector @name"},
    {"functions describe", "Display details of a Google Cloud Function", "region v2! @name"},
    {"functions detach",
     "Detach a Cloud Functions v2 function from its existing environment and make it a native "
     "Cloud Run function",
     "region @name"},
    {"functions event-types",
     "List types of events that can be a trigger for a Google Cloud Function", ""},
    {"functions event-types list",
     "List types of events that can be a trigger for a Google Cloud Function", "gen2!"},
    {"functions get-iam-policy", "Get IAM policy for a Google Cloud Function",
     "filter limit page-size region sort-by uri! @name"},
    {"functions list", "List Google Cloud Functions", "filter limit page-size regions sort-by v2!"},
    {"functions logs", "Display log entries produced by Google Cloud Functions", ""},
    {"functions logs read", "Display log entries produced by Google Cloud Functions",
     "end-time execution-id filter gen2! limit min-log-level=debug|info|error page-size region "
     "sort-by start-time uri! @name"},
    {"functions regions", "List regions available to Google Cloud Functions", ""},
    {"functions regions list", "List regions available to Google Cloud Functions",
     "filter gen2! limit page-size sort-by uri!"},
    {"functions remove-iam-policy-binding",
     "Removes an IAM policy binding from a Google Cloud Function", "member region role @name"},
    {"functions remove-invoker-policy-binding",
     "Removes an invoker binding from the IAM policy of a Google Cloud Function",
     "member region @name"},
    {"functions runtimes", "List runtimes available to Google Cloud Functions", ""},
    {"functions runtimes list", "List runtimes available to Google Cloud Functions",
     "filter limit page-size region sort-by uri!"},
    {"functions set-iam-policy", "Sets IAM policy for a Google Cloud Function",
     "region @name @policy-file"},
    {"iam list-grantable-roles", "List IAM grantable roles for a resource",
     "filter page-size @resource"},
    {"iam list-testable-permissions", "List IAM testable permissions for a resource",
     "filter @resource"},
    {"iam oauth-clients", "Create and manage OAuth clients", ""},
    {"iam oauth-clients create", "Create an OAuth client",
     "allowed-grant-types allowed-redirect-uris allowed-scopes "
     "client-type=confidential-client|public-client description disabled! display-name location "
     "@oauth-client"},
    {"iam oauth-clients credentials", "Create and manage OAuth client credentials", ""},
    {"iam oauth-clients credentials create", "Create an OAuth client credential",
     "disabled! display-name location oauth-client @credential"},
    {"iam oauth-clients credentials delete", "Delete an OAuth client credential",
     "location oauth-client @credential"},
    {"iam oauth-clients credentials describe", "Describe an OAuth client credential",
     "location oauth-client @credential"},
    {"iam oauth-clients credentials list", "List OAuth client credentials",
     "filter limit location oauth-client sort-by"},
    {"iam oauth-clients credentials update", "Update an OAuth client credential",
     "disabled! display-name location oauth-client @credential"},
    {"iam oauth-clients delete", "Delete an OAuth client", "location @oauth-client"},
    {"iam oauth-clients describe", "Describe an OAuth client", "location @oauth-client"},
    {"iam oauth-clients list", "List OAuth clients",
     "filter limit location page-size show-deleted! sort-by"},
    {"iam oauth-clients undelete", "Undelete an OAuth client", "location @oauth-client"},
    {"iam oauth-clients update", "Update an OAuth client",
     "allowed-grant-types allowed-redirect-uris allowed-scopes description disabled! display-name "
     "location @oauth-client"},
    {"iam policies", "Manage IAM deny policies", ""},
    {"iam policies create", "Create a policy on the given attachment point with the given name",
     "attachment-point kind policy-file @policy-id"},
    {"iam policies delete", "Delete a policy on the given attachment point with the given name",
     "attachment-point etag kind @policy-id"},
    {"iam policies get", "Get a policy on the given attachment point with the given name",
     "attachment-point kind @policy-id"},
    {"iam policies list", "List the policies on the given attachment point",
     "attachment-point filter kind limit page-size page-token sort-by"},
    {"iam policies update", "Update the policy on the given attachment point with the given name",
     "attachment-point etag kind policy-file @policy-id"},
    {"iam policy-bindings", "Manage policy bindings", ""},
    {"iam policy-bindings create", "Create PolicyBinding instance",
     "annotations async! condition-description condition-expression condition-location "
     "condition-title display-name etag folder location organization policy "
     "policy-kind=principal-access-boundary target-principal-set @policy-binding"},
    {"iam policy-bindings delete", "Delete PolicyBinding instance",
     "async! etag folder location organization @policy-binding"},
    {"iam policy-bindings describe", "Get PolicyBinding instance",
     "folder location organization @policy-binding"},
    {"iam policy-bindings list", "List PolicyBinding instances",
     "filter folder limit location organization page-size sort-by uri!"},
    {"iam policy-bindings search-target-policy-bindings", "Search policy bindings by target",
     "filter folder limit location organization page-size sort-by target"},
    {"iam policy-bindings update", "Update PolicyBinding instance",
     "annotations async! clear-annotations! condition-description condition-expression "
     "condition-location condition-title display-name etag folder location organization "
     "remove-annotations update-annotations @policy-binding"},
    {"iam principal-access-boundary-policies", "Manage principal access boundary policies", ""},
    {"iam principal-access-boundary-policies create",
     "Create PrincipalAccessBoundaryPolicy instance",
     "annotations async! details-enforcement-version details-rules display-name etag location "
     "organization @principal-access-boundary-policy"},
    {"iam principal-access-boundary-policies delete",
     "Delete PrincipalAccessBoundaryPolicy instance",
     "async! etag force! location organization @principal-access-boundary-policy"},
    {"iam principal-access-boundary-policies describe",
     "Get PrincipalAccessBoundaryPolicy instance",
     "location organization @principal-access-boundary-policy"},
    {"iam principal-access-boundary-policies list", "List PrincipalAccessBoundaryPolicy instances",
     "filter limit location organization page-size sort-by uri!"},
    {"iam principal-access-boundary-policies search-policy-bindings",
     "Search Principal Access Boundary Policy Bindings",
     "filter limit location organization page-size sort-by @principal-access-boundary-policy"},
    {"iam principal-access-boundary-policies update",
     "Update PrincipalAccessBoundaryPolicy instance",
     "add-details-rules annotations async! clear-annotations! clear-details-rules! "
     "details-enforcement-version details-rules display-name etag location organization "
     "remove-annotations remove-details-rules update-annotations "
     "@principal-access-boundary-policy"},
    {"iam roles", "Create and manipulate roles", ""},
    {"iam roles copy", "Create a role from an existing role",
     "dest-organization dest-project destination source source-organization source-project"},
    {"iam roles create", "Create a custom role for a project or an organization",
     "description file organization permissions stage title @role"},
    {"iam roles delete", "Delete a custom role from an organization or a project",
     "organization @role"},
    {"iam roles describe", "Show metadata for a role", "organization @role"},
    {"iam roles list", "List predefined roles, or the custom roles for an organization or project",
     "filter limit organization show-deleted! sort-by"},
    {"iam roles undelete", "Undelete a custom role from an organization or a project",
     "organization @role"},
    {"iam roles update", "Update an IAM custom role",
     "add-permissions description file organization permissions remove-permissions stage title "
     "@role"},
    {"iam service-accounts", "Create and manipulate service accounts", ""},
    {"iam service-accounts add-iam-policy-binding",
     "Add an IAM policy binding to an IAM service account",
     "condition condition-from-file member role @service-account"},
    {"iam service-accounts create", "Create a service account for a project",
     "description display-name @name"},
    {"iam service-accounts delete", "Delete a service account from a project", "@service-account"},
    {"iam service-accounts describe", "Show metadata for a service account from a project",
     "@service-account"},
    {"iam service-accounts disable", "Disable an IAM service account", "@service-account"},
    {"iam service-accounts enable", "Enable an IAM service account", "@service-account"},
    {"iam service-accounts get-iam-policy", "Get the IAM policy for a service account",
     "filter limit page-size sort-by @service-account"},
    {"iam service-accounts keys", "Manage service account keys", ""},
    {"iam service-accounts keys create", "Create a service account key",
     "iam-account key-file-type=json|p12 @output"},
    {"iam service-accounts keys delete", "Delete a service account key", "iam-account @key"},
    {"iam service-accounts keys disable", "Disable a service account key", "iam-account @iam-key"},
    {"iam service-accounts keys enable", "Enable a service account key", "iam-account @iam-key"},
    {"iam service-accounts keys list", "List the keys for a service account",
     "created-before filter iam-account limit managed-by=user|system|any page-size sort-by"},
    {"iam service-accounts keys upload", "Upload a public key for an IAM service account",
     "iam-account @public-key-file"},
    {"iam service-accounts list", "List all of a project's service accounts",
     "filter limit sort-by uri!"},
    {"iam service-accounts remove-iam-policy-binding",
     "Remove IAM policy binding from a service account",
     "all! condition condition-from-file member role @service-account"},
    {"iam service-accounts set-iam-policy", "Set IAM policy for a service account",
     "@service-account @policy-file"},
    {"iam service-accounts sign-blob", "Sign a blob with a managed service account key",
     "iam-account @input @output"},
    {"iam service-accounts sign-jwt", "Sign a JWT with a managed service account key",
     "iam-account @input @output"},
    {"iam service-accounts undelete", "Undelete a service account for a project", "@account-id"},
    {"iam service-accounts update", "Update an IAM service account",
     "description display-name @service-account"},
    {"iam simulator",
     "Understand how an IAM policy change could impact access before deploying the change", ""},
    {"iam simulator replay-recent-access",
     "Determine affected recent access attempts before IAM policy                 change "
     "deployment",
     "@resource @policy-file"},
    {"iam workforce-pools", "Create and manage workforce pools", ""},
    {"iam workforce-pools create", "Create a new workforce pool under an organization",
     "allowed-services async! description disable-programmatic-signin! disabled! display-name "
     "location organization session-duration @workforce-pool"},
    {"iam workforce-pools create-cred-config",
     "Create a configuration file for generated credentials",
     "credential-source-field-name credential-source-file credential-source-headers "
     "credential-source-type credential-source-url executable-command "
     "executable-interactive-timeout-millis executable-output-file executable-timeout-millis "
     "output-file service-account service-account-token-lifetime-seconds subject-token-type "
     "workforce-pool-user-project @audience"},
    {"iam workforce-pools create-login-config",
     "Create a login configuration file to enable sign-in via a web-based authorization flow using "
     "Workforce Identity Federation",
     "activate! output-file @audience"},
    {"iam workforce-pools delete", "Delete a workforce pool", "async! location @workforce-pool"},
    {"iam workforce-pools describe", "Describe a workforce pool", "location @workforce-pool"},
    {"iam workforce-pools get-iam-policy", "Get the IAM policy for a workforce pool",
     "filter limit location page-size sort-by @workforce-pool"},
    {"iam workforce-pools list", "List the workforce pools for an organization",
     "filter limit location organization page-size show-deleted! sort-by"},
    {"iam workforce-pools operations", "Manage IAM workforce pool long-running operations", ""},
    {"iam workforce-pools operations describe", "Describe a workforce pool operation",
     "location workforce-pool @operation"},
    {"iam workforce-pools providers", "Create and manage workforce pool providers", ""},
    {"iam workforce-pools providers create-oidc", "Create a new OIDC workforce pool provider",
     "async! attribute-condition attribute-mapping client-id client-secret-value description "
     "detailed-audit-logging! disabled! display-name extra-attributes-client-id "
     "extra-attributes-client-secret-value extra-attributes-filter extra-attributes-issuer-uri "
     "extra-attributes-type issuer-uri jwk-json-path location web-sso-additional-scopes "
     "web-sso-assertion-claims-behavior=assertion-claims-behavior-unspecified|merge-user-info-over-"
     "id-token-claims|only-id-token-claims "
     "web-sso-response-type=code|id-token|response-type-unspecified workforce-pool @provider"},
    {"iam workforce-pools providers create-saml", "Create a new SAML workforce pool provider",
     "async! attribute-condition attribute-mapping description detailed-audit-logging! disabled! "
     "display-name extra-attributes-client-id extra-attributes-client-secret-value "
     "extra-attributes-filter extra-attributes-issuer-uri extra-attributes-type idp-metadata-path "
     "location workforce-pool @provider"},
    {"iam workforce-pools providers delete", "Delete a workforce pool provider",
     "async! location workforce-pool @provider"},
    {"iam workforce-pools providers describe", "Describe a workforce pool provider",
     "location workforce-pool @provider"},
    {"iam workforce-pools providers keys", "Create and manage IAM workforce pool provider keys",
     ""},
    {"iam workforce-pools providers keys create", "Create a new workforce pool provider key",
     "async! location provider spec=key-spec-unspecified|rsa-2048|rsa-3072|rsa-4096 "
     "use=encryption|key-use-unspecified workforce-pool @key"},
    {"iam workforce-pools providers keys delete", "Delete a workforce pool provider key",
     "async! location provider workforce-pool @key"},
    {"iam workforce-pools providers keys describe", "Describe a workforce pool provider key",
     "location provider workforce-pool @key"},
    {"iam workforce-pools providers keys list", "List workforce pool provider keys",
     "filter limit location page-size provider show-deleted! sort-by workforce-pool"},
    {"iam workforce-pools providers keys operations",
     "Manage IAM workforce pool provider key long-running operations", ""},
    {"iam workforce-pools providers keys operations describe",
     "Describe a workforce pool provider key operation",
     "key location provider workforce-pool @operation"},
    {"iam workforce-pools providers keys undelete", "Undelete a workforce pool provider key",
     "async! location provider workforce-pool @key"},
    {"iam workforce-pools providers list", "List workforce pool providers",
     "filter limit location page-size show-deleted! sort-by workforce-pool"},
    {"iam workforce-pools providers operations",
     "Manage IAM workforce pool provider long-running operations", ""},
    {"iam workforce-pools providers operations describe",
     "Describe a workforce pool provider operation", "location provider workforce-pool @operation"},
    {"iam workforce-pools providers undelete", "Undelete a workforce pool provider",
     "async! location workforce-pool @provider"},
    {"iam workforce-pools providers update-oidc", "Update an OIDC workforce pool provider",
     "async! attribute-condition attribute-mapping clear-client-secret! "
     "clear-extra-attributes-config! client-id client-secret-value description "
     "detailed-audit-logging! disabled! display-name extra-attributes-client-id "
     "extra-attributes-client-secret-value extra-attributes-filter extra-attributes-issuer-uri "
     "extra-attributes-type issuer-uri jwk-json-path location web-sso-additional-scopes "
     "web-sso-assertion-claims-behavior=assertion-claims-behavior-unspecified|merge-user-info-over-"
     "id-token-claims|only-id-token-claims "
     "web-sso-response-type=code|id-token|response-type-unspecified workforce-pool @provider"},
    {"iam workforce-pools providers update-saml", "Update a new SAML workforce pool provider",
     "async! attribute-condition attribute-mapping clear-extra-attributes-config! description "
     "detailed-audit-logging! disabled! display-name extra-attributes-client-id "
     "extra-attributes-client-secret-value extra-attributes-filter extra-attributes-issuer-uri "
     "extra-attributes-type idp-metadata-path location workforce-pool @provider"},
    {"iam workforce-pools set-iam-policy", "Set the IAM policy for a workforce pool",
     "location @workforce-pool @policy-file"},
    {"iam workforce-pools subjects", "Create and manage workforce pool subjects", ""},
    {"iam workforce-pools subjects delete", "Delete a workforce pool subject",
     "async! location workforce-pool @subject"},
    {"iam workforce-pools subjects operations",
     "Manage IAM workforce pool subject long-running operations", ""},
    {"iam workforce-pools subjects operations describe",
     "Describe a workforce pool subject operation", "location subject workforce-pool @operation"},
    {"iam workforce-pools subjects undelete", "Undelete a workforce pool subject",
     "async! location workforce-pool @subject"},
    {"iam workforce-pools undelete", "Undelete a workforce pool",
     "async! location @workforce-pool"},
    {"iam workforce-pools update", "Update a workforce pool",
     "async! description disable-programmatic-signin! disabled! display-name location "
     "session-duration @workforce-pool"},
    {"iam workload-identity-pools", "Manage IAM workload identity pools", ""},
    {"iam workload-identity-pools add-iam-policy-binding",
     "Add IAM policy binding for a workload identity pool",
     "condition condition-from-file location member role @workload-identity-pool"},
    {"iam workload-identity-pools create", "Create a new workload identity pool",
     "description disabled! display-name inline-certificate-issuance-config-file "
     "inline-trust-config-file location mode=federation-only|mode-unspecified|trust-domain "
     "@workload-identity-pool"},
    {"iam workload-identity-pools create-cred-config",
     "Create a configuration file for generated credentials",
     "app-id-uri aws! azure! credential-cert-configuration-output-file credential-cert-path "
     "credential-cert-private-key-path credential-cert-trust-chain-path "
     "credential-source-field-name credential-source-file credential-source-headers "
     "credential-source-type credential-source-url enable-imdsv2! executable-command "
     "executable-output-file executable-timeout-millis output-file service-account "
     "service-account-token-lifetime-seconds subject-token-type @audience"},
    {"iam workload-identity-pools delete", "Delete a workload identity pool",
     "location @workload-identity-pool"},
    {"iam workload-identity-pools describe", "Describe a workload identity pool",
     "location @workload-identity-pool"},
    {"iam workload-identity-pools get-iam-policy",
     "Get the IAM policy for a workload identity pool",
     "filter limit location page-size sort-by @workload-identity-pool"},
    {"iam workload-identity-pools list", "List workload identity pools",
     "filter limit location page-size show-deleted! sort-by"},
    {"iam workload-identity-pools managed-identities",
     "Manage IAM workload identity pool managed identities", ""},
    {"iam workload-identity-pools managed-identities add-attestation-rule",
     "Add an attestation rule on a workload identity pool managed identity",
     "async! google-cloud-resource location namespace workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools managed-identities create",
     "Create a workload identity pool managed identity",
     "async! description disabled! location namespace workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools managed-identities delete",
     "Delete a workload identity pool managed identity",
     "async! location namespace workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools managed-identities describe",
     "Describe a workload identity pool managed identity",
     "location namespace workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools managed-identities list",
     "List workload identity pool managed identities",
     "filter limit location namespace page-size show-deleted! sort-by workload-identity-pool"},
    {"iam workload-identity-pools managed-identities list-attestation-rules",
     "List the attestation rules on a workload identity pool managed identity",
     "container-id-filter filter limit location namespace page-size sort-by workload-identity-pool "
     "@managed-identity"},
    {"iam workload-identity-pools managed-identities operations",
     "Manage IAM workload identity pool managed identity long running operations", ""},
    {"iam workload-identity-pools managed-identities operations describe",
     "Describe a workload identity pool managed identity operation",
     "location managed-identity namespace workload-identity-pool @operation"},
    {"iam workload-identity-pools managed-identities remove-attestation-rule",
     "Remove an attestation rule on a workload identity pool managed identity",
     "async! google-cloud-resource location namespace workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools managed-identities set-attestation-rules",
     "Set attestation rules on a workload identity pool managed identity",
     "async! location namespace policy-file workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools managed-identities undelete",
     "Undelete a workload identity pool managed identity",
     "async! location namespace workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools managed-identities update",
     "Update workload identity pool managed identity",
     "async! description disabled! location namespace workload-identity-pool @managed-identity"},
    {"iam workload-identity-pools namespaces", "Manage IAM workload identity pool namespaces", ""},
    {"iam workload-identity-pools namespaces create", "Create a workload identity pool namespace",
     "async! description disabled! location workload-identity-pool @namespace"},
    {"iam workload-identity-pools namespaces delete", "Delete a workload identity pool namespace",
     "async! location workload-identity-pool @namespace"},
    {"iam workload-identity-pools namespaces describe",
     "Describe a workload identity pool namespace", "location workload-identity-pool @namespace"},
    {"iam workload-identity-pools namespaces list", "List workload identity pool namespaces",
     "filter limit location page-size show-deleted! sort-by workload-identity-pool"},
    {"iam workload-identity-pools namespaces operations",
     "Manage IAM workload identity pool namespace long running operations", ""},
    {"iam workload-identity-pools namespaces operations describe",
     "Describe a workload identity pool namespace operation",
     "location namespace workload-identity-pool @operation"},
    {"iam workload-identity-pools namespaces undelete",
     "Undelete a workload identity pool namespace",
     "async! location workload-identity-pool @namespace"},
    {"iam workload-identity-pools namespaces update", "Update workload identity pool namespace",
     "async! description disabled! location workload-identity-pool @namespace"},
    {"iam workload-identity-pools operations",
     "Manage IAM workload identity pool long running operations", ""},
    {"iam workload-identity-pools operations describe",
     "Describe a workload identity pool operation", "location workload-identity-pool @operation"},
    {"iam workload-identity-pools providers", "Manage IAM workload identity pool providers", ""},
    {"iam workload-identity-pools providers create-aws",
     "Create a new AWS workload identity pool provider",
     "account-id attribute-condition attribute-mapping description disabled! display-name location "
     "workload-identity-pool @provider"},
    {"iam workload-identity-pools providers create-oidc",
     "Create a new OIDC workload identity pool provider",
     "allowed-audiences attribute-condition attribute-mapping description disabled! display-name "
     "issuer-uri jwk-json-path location workload-identity-pool @provider"},
    {"iam workload-identity-pools providers create-saml",
     "Create a new SAML workload identity pool provider",
     "attribute-condition attribute-mapping description disabled! display-name idp-metadata-path "
     "location workload-identity-pool @provider"},
    {"iam workload-identity-pools providers create-x509",
     "Create a new X.509 workload identity pool provider",
     "attribute-condition attribute-mapping description disabled! display-name location "
     "trust-store-config-path workload-identity-pool @provider"},
    {"iam workload-identity-pools providers delete", "Delete a workload identity pool provider",
     "location workload-identity-pool @provider"},
    {"iam workload-identity-pools providers describe", "Describe a workload identity pool provider",
     "location workload-identity-pool @provider"},
    {"iam workload-identity-pools providers keys",
     "Manage IAM workload identity pool provider keys", ""},
    {"iam workload-identity-pools providers keys create",
     "Create a new workload identity pool provider key",
     "async! location provider spec=key-spec-unspecified|rsa-2048|rsa-3072|rsa-4096 "
     "use=encryption|key-use-unspecified workload-identity-pool @key"},
    {"iam workload-identity-pools providers keys delete",
     "Delete a workload identity pool provider key",
     "async! location provider workload-identity-pool @key"},
    {"iam workload-identity-pools providers keys describe",
     "Describe a workload identity pool provider key",
     "location provider workload-identity-pool @key"},
    {"iam workload-identity-pools providers keys list", "List workload identity pool provider keys",
     "filter limit location page-size provider show-deleted! sort-by workload-identity-pool"},
    {"iam workload-identity-pools providers keys operations",
     "Manage IAM workload identity pool provider key long running operations", ""},
    {"iam workload-identity-pools providers keys operations describe",
     "Describe a workload identity pool provider key operation",
     "key location provider workload-identity-pool @operation"},
    {"iam workload-identity-pools providers keys undelete",
     "Undelete a workload identity pool provider key",
     "async! location provider workload-identity-pool @key"},
    {"iam workload-identity-pools providers list", "List workload identity pool providers",
     "filter limit location page-size show-deleted! sort-by workload-identity-pool"},
    {"iam workload-identity-pools providers operations",
     "Manage IAM workload identity pool provider long running operations", ""},
    {"iam workload-identity-pools providers operations describe",
     "Describe a workload identity pool provider operation",
     "location provider workload-identity-pool @operation"},
    {"iam workload-identity-pools providers undelete", "Undelete a workload identity pool provider",
     "location workload-identity-pool @provider"},
    {"iam workload-identity-pools providers update-aws",
     "Update an AWS workload identity pool provider",
     "account-id attribute-condition attribute-mapping description disabled! display-name location "
     "workload-identity-pool @provider"},
    {"iam workload-identity-pools providers update-oidc",
     "Update an OIDC workload identity pool provider",
     "allowed-audiences attribute-condition attribute-mapping description disabled! display-name "
     "issuer-uri jwk-json-path location workload-identity-pool @provider"},
    {"iam workload-identity-pools providers update-saml",
     "Update a SAML workload identity pool provider",
     "attribute-condition attribute-mapping description disabled! display-name idp-metadata-path "
     "location workload-identity-pool @provider"},
    {"iam workload-identity-pools providers update-x509",
     "Update an X.509 workload identity pool provider",
     "attribute-condition attribute-mapping description disabled! display-name location "
     "trust-store-config-path workload-identity-pool @provider"},
    {"iam workload-identity-pools remove-iam-policy-binding",
     "Remove IAM policy binding from a workload identity pool",
     "all! condition condition-from-file location member role @workload-identity-pool"},
    {"iam workload-identity-pools set-iam-policy",
     "Set the IAM policy for a workload identity pool",
     "location @workload-identity-pool @policy-file"},
    {"iam workload-identity-pools undelete", "Undelete a workload identity pool",
     "location @workload-identity-pool"},
    {"iam workload-identity-pools update", "Update a workload identity pool",
     "certificate-lifetime description disabled! display-name "
     "inline-certificate-issuance-config-file inline-trust-config-file "
     "key-algorithm=ecdsa-p256|ecdsa-p384|key-algorithm-unspecified|rsa-2048|rsa-3072|rsa-4096 "
     "location rotation-window-percentage @workload-identity-pool"},
    {"projects add-iam-policy-binding", "Add IAM policy binding for a project",
     "condition condition-from-file member role @project-id"},
    {"projects create", "Create a new project",
     "enable-cloud-apis! folder labels name organization set-as-default! tags @id"},
    {"projects delete", "Delete a project", "@id"},
    {"projects describe", "Show metadata for a project", "@id"},
    {"projects get-ancestors", "Get the ancestors for a project", "@project-id"},
    {"projects get-ancestors-iam-policy", "Get IAM policies for a project and its ancestors",
     "filter include-deny! limit page-size sort-by @project-id"},
    {"projects get-iam-policy", "Get IAM policy for a project",
     "filter limit page-size sort-by @id"},
    {"projects list", "List projects accessible by the active account",
     "filter limit page-size sort-by uri!"},
    {"projects remove-iam-policy-binding", "Remove IAM policy binding for a project",
     "all! condition condition-from-file member role @project-id"},
    {"projects set-iam-policy", "Set IAM policy for a project", "@id @policy-file"},
    {"projects undelete", "Undelete a project", "@id"},
    {"projects update", "Update the name of a project", "name @id"},
    {"run deploy", "Create or update a Cloud Run service",
     "add-cloudsql-instances add-custom-audiences add-volume add-volume-mount "
     "allow-unauthenticated! allow-unencrypted-build! args async! automatic-updates! base-image "
     "binary-authorization breakglass build-env-vars-file build-service-account build-worker-pool "
     "clear-base-image! clear-binary-authorization! clear-build-env-vars! "
     "clear-build-service-account! clear-build-worker-pool! clear-cloudsql-instances! "
     "clear-custom-audiences! clear-encryption-key-shutdown-hours! clear-env-vars! clear-key! "
     "clear-labels! clear-network! clear-network-tags! clear-post-key-revocation-action-type! "
     "clear-secrets! clear-volume-mounts! clear-volumes! clear-vpc-connector! command concurrency "
     "container cpu cpu-boost! cpu-throttling! depends-on description "
     "encryption-key-shutdown-hours env-vars-file execution-environment=gen1|gen2 function gpu "
     "gpu-type gpu-zonal-redundancy! image ingress=all|internal|internal-and-cloud-load-balancing "
     "invoker-iam-check! key labels liveness-probe max-instances memory min min-instances "
     "namespace network network-tags no-traffic? port "
     "post-key-revocation-action-type=prevent-new|shut-down region remove-build-env-vars "
     "remove-cloudsql-instances remove-containers remove-custom-audiences remove-env-vars "
     "remove-labels remove-secrets remove-volume remove-volume-mount revision-suffix "
     "service-account session-affinity! set-build-env-vars set-cloudsql-instances "
     "set-custom-audiences set-env-vars set-secrets source startup-probe subnet tag timeout "
     "update-build-env-vars update-env-vars update-labels update-secrets use-http2! vpc-connector "
     "vpc-egress=all|all-traffic|private-ranges-only @service"},
    {"run domain-mappings", "View and manage your Cloud Run for Anthos domain mappings", ""},
    {"run domain-mappings create", "Create domain mappings for Cloud Run for Anthos",
     "domain force-override! namespace service"},
    {"run domain-mappings delete", "Delete domain mappings for Cloud Run for Anthos",
     "async! domain namespace"},
    {"run domain-mappings describe", "Describe domain mappings for Cloud Run for Anthos",
     "domain namespace"},
    {"run domain-mappings list", "Lists domain mappings for Cloud Run for Anthos",
     "filter limit page-size sort-by uri!"},
    {"run jobs", "View and manage your Cloud Run jobs", ""},
    {"run jobs add-iam-policy-binding", "Add IAM policy binding to a Cloud Run job",
     "member region role @job"},
    {"run jobs create", "Create a Cloud Run job",
     "add-volume add-volume-mount args async! binary-authorization breakglass clear-env-vars! "
     "clear-secrets! clear-volume-mounts! clear-volumes! command container cpu depends-on "
     "env-vars-file execute-now! image key labels max-retries memory network network-tags "
     "parallelism region remove-env-vars remove-secrets remove-volume remove-volume-mount "
     "service-account set-cloudsql-instances set-env-vars set-secrets subnet task-timeout tasks "
     "update-env-vars update-secrets vpc-connector vpc-egress=all|all-traffic|private-ranges-only "
     "wait! @job"},
    {"run jobs delete", "Delete a job", "async! region @job"},
    {"run jobs deploy", "Create or update a Cloud Run job",
     "add-volume add-volume-mount args async! binary-authorization breakglass clear-env-vars! "
     "clear-network! clear-network-tags! clear-secrets! clear-volume-mounts! clear-volumes! "
     "command container cpu depends-on env-vars-file execute-now! image key labels max-retries "
     "memory network network-tags parallelism region remove-containers remove-env-vars "
     "remove-secrets remove-volume remove-volume-mount service-account set-cloudsql-instances "
     "set-env-vars set-secrets source subnet task-timeout tasks update-env-vars update-secrets "
     "vpc-connector vpc-egress=all|all-traffic|private-ranges-only wait! @job"},
    {"run jobs describe", "Obtain details about jobs", "region @job"},
    {"run jobs execute", "Execute a job",
     "args async! container region task-timeout tasks update-env-vars wait! @job"},
    {"run jobs executions", "View and manage your Cloud Run jobs executions", ""},
    {"run jobs executions cancel", "Cancel an execution", "async! region @execution"},
    {"run jobs executions delete", "Delete an execution", "async! region @execution"},
    {"run jobs executions describe", "Obtain details about executions", "region @execution"},
    {"run jobs executions list", "List executions",
     "filter job limit page-size region sort-by uri!"},
    {"run jobs executions tasks", "View and manage your Cloud Run jobs tasks", ""},
    {"run jobs executions tasks describe", "Obtain details about tasks", "region @task"},
    {"run jobs executions tasks list", "List tasks",
     "abandoned? cancelled? completed! execution failed? filter limit page-size pending? region "
     "running? sort-by started! succeeded? uri!"},
    {"run jobs get-iam-policy", "Get the IAM policy for a Cloud Run job",
     "filter limit page-size region sort-by @job"},
    {"run jobs list", "List jobs", "filter limit page-size region sort-by uri!"},
    {"run jobs logs", "Read logs for Cloud Run jobs", ""},
    {"run jobs logs read", "Read logs for Cloud Run jobs",
     "freshness limit log-filter order=desc|asc region @job"},
    {"run jobs remove-iam-policy-binding", "Remove IAM policy binding of a Cloud Run job",
     "member region role @job"},
    {"run jobs replace", "Create or replace a job from a YAML job specification",
     "async! region @file"},
    {"run jobs set-iam-policy", "Set the IAM policy for a job", "region @job @policy-file"},
    {"run jobs update", "Update a Cloud Run Job",
     "add-cloudsql-instances add-volume add-volume-mount args async! binary-authorization "
     "breakglass clear-binary-authorization! clear-cloudsql-instances! clear-env-vars! "
     "clear-labels! clear-network! clear-network-tags! clear-secrets! clear-volume-mounts! "
     "clear-volumes! clear-vpc-connector! command container cpu depends-on env-vars-file "
     "execute-now! image key labels max-retries memory network network-tags parallelism region "
     "remove-cloudsql-instances remove-containers remove-env-vars remove-labels remove-secrets "
     "remove-volume remove-volume-mount service-account set-cloudsql-instances set-env-vars "
     "set-secrets subnet task-timeout tasks update-env-vars update-labels update-secrets "
     "vpc-connector vpc-egress=all|all-traffic|private-ranges-only wait! @job"},
    {"run regions", "View available Cloud Run (fully managed) regions", ""},
    {"run regions list", "List available Cloud Run (fully managed) regions",
     "filter limit page-size sort-by uri!"},
    {"run revisions", "View and manage your Cloud Run revisions", ""},
    {"run revisions delete", "Delete a revision", "async! namespace region @revision"},
    {"run revisions describe", "Obtain details about revisions", "namespace region @revision"},
    {"run revisions list", "List available revisions",
     "filter limit page-size region service sort-by uri!"},
    {"run services", "View and manage your Cloud Run services", ""},
    {"run services add-iam-policy-binding", "Add IAM policy binding to a Cloud Run service",
     "condition condition-from-file member region role @service"},
    {"run services delete", "Delete a service", "async! namespace region @service"},
    {"run services describe", "Obtain details about a given service", "namespace region @service"},
    {"run services get-iam-policy", "Get the IAM policy for a Cloud Run service",
     "filter limit page-size region sort-by @service"},
    {"run services list", "List available services", "filter limit page-size region sort-by uri!"},
    {"run services logs", "Read logs for Cloud Run services", ""},
    {"run services logs read", "Read logs for a Cloud Run service",
     "freshness limit log-filter order=desc|asc region @service"},
    {"run services proxy",
     "Proxy a service to localhost authenticating as the active account or with the specified "
     "token",
     "namespace port region tag token @service"},
    {"run services remove-iam-policy-binding", "Remove IAM policy binding of a Cloud Run service",
     "all! condition condition-from-file member region role @service"},
    {"run services replace", "Create or replace a service from a YAML service specification",
     "async! dry-run! region @file"},
    {"run services set-iam-policy", "Set the IAM policy for a service",
     "region @service @policy-file"},
    {"run services update",
     "Update Cloud Run environment variables and other configuration settings",
     "add-cloudsql-instances add-custom-audiences add-volume add-volume-mount args async! "
     "binary-authorization breakglass clear-binary-authorization! clear-cloudsql-instances! "
     "clear-custom-audiences! clear-encryption-key-shutdown-hours! clear-env-vars! clear-key! "
     "clear-labels! clear-network! clear-network-tags! clear-post-key-revocation-action-type! "
     "clear-secrets! clear-volume-mounts! clear-volumes! clear-vpc-connector! command concurrency "
     "container cpu cpu-boost! cpu-throttling! depends-on encryption-key-shutdown-hours "
     "env-vars-file execution-environment=gen1|gen2 gpu gpu-type gpu-zonal-redundancy! image "
     "ingress=all|internal|internal-and-cloud-load-balancing invoker-iam-check! key labels "
     "liveness-probe max-instances memory min min-instances namespace network network-tags "
     "no-traffic? port post-key-revocation-action-type=prevent-new|shut-down region "
     "remove-cloudsql-instances remove-containers remove-custom-audiences remove-env-vars "
     "remove-labels remove-secrets remove-volume remove-volume-mount revision-suffix "
     "service-account session-affinity! set-cloudsql-instances set-custom-audiences set-env-vars "
     "set-secrets startup-probe subnet tag timeout update-env-vars update-labels update-secrets "
     "use-http2! vpc-connector vpc-egress=all|all-traffic|private-ranges-only @service"},
    {"run services update-traffic", "Adjust the traffic assignments for a Cloud Run service",
     "async! clear-tags! namespace region remove-tags set-tags to-latest! to-revisions to-tags "
     "update-tags @service"},
    {"storage batch-operations", "Manage Cloud Storage batch operations", ""},
    {"storage batch-operations jobs", "Manage Cloud Storage batch operations jobs", ""},
    {"storage batch-operations jobs cancel", "Cancel a batch-operations job", "@batch-job"},
    {"storage batch-operations jobs create", "Create a new batch operation job",
     "bucket delete-object! description enable-permanent-object-deletion! included-object-prefixes "
     "log-action-states log-actions manifest-location put-metadata put-object-event-based-hold! "
     "put-object-temporary-hold! rewrite-object @batch-job"},
    {"storage batch-operations jobs delete", "Delete a batch-operations job", "@batch-job"},
    {"storage batch-operations jobs describe", "Describe a batch-operations job", "@batch-job"},
    {"storage batch-operations jobs list", "List batch-operations jobs",
     "filter limit page-size sort-by"},
    {"storage buckets", "Manage Cloud Storage buckets", ""},
    {"storage buckets add-iam-policy-binding", "Add an IAM policy binding to a bucket",
     "condition condition-from-file member role @url"},
    {"storage buckets anywhere-caches", "Manage Cloud Storage Anywhere Caches", ""},
    {"storage buckets anywhere-caches create", "Create Anywhere Cache instances for a bucket",
     "admission-policy=ADMIT_ON_FIRST_MISS|ADMIT_ON_SECOND_MISS ttl @url @zone"},
    {"storage buckets anywhere-caches describe",
     "Returns details of Anywhere Cache instance of a bucket", "raw! @id"},
    {"storage buckets anywhere-caches disable", "Disable Anywhere Cache instances", "@id"},
    {"storage buckets anywhere-caches list", "List all Anywhere Cache instances of a bucket",
     "filter limit page-size raw! sort-by uri! @url"},
    {"storage buckets anywhere-caches pause", "Pause Anywhere Cache instances", "@id"},
    {"storage buckets anywhere-caches resume", "Resume Anywhere Cache instances", "@id"},
    {"storage buckets anywhere-caches update", "Update Anywhere Cache instances",
     "admission-policy=ADMIT_ON_FIRST_MISS|ADMIT_ON_SECOND_MISS ttl @id"},
    {"storage buckets create", "Create buckets for storing objects",
     "additional-headers autoclass-terminal-storage-class default-encryption-key "
     "default-storage-class enable-autoclass! enable-hierarchical-namespace! "
     "enable-per-object-retention! lifecycle-file location pap? placement "
     "public-access-prevention! recovery-point-objective=ASYNC_TURBO|DEFAULT retention-period "
     "rpo=ASYNC_TURBO|DEFAULT soft-delete-duration uniform-bucket-level-access! @url"},
    {"storage buckets delete", "Deletes Cloud Storage buckets",
     "additional-headers continue-on-error? @urls"},
    {"storage buckets describe", "Describes Cloud Storage buckets", "additional-headers raw! @url"},
    {"storage buckets get-iam-policy", "Get the IAM policy for a bucket", "@url"},
    {"storage buckets list", "Lists Cloud Storage buckets",
     "additional-headers filter limit page-size raw! sort-by uri! @urls"},
    {"storage buckets notifications", "Manage Cloud Storage bucket notifications", ""},
    {"storage buckets notifications create", "Create a notification configuration on a bucket",
     "custom-attributes event-types object-prefix payload-format=json|none skip-topic-setup? topic "
     "@url"},
    {"storage buckets notifications delete", "Delete notification configurations from a bucket",
     "@urls"},
    {"storage buckets notifications describe", "Show metadata for a notification configuration",
     "@url"},
    {"storage buckets notifications list",
     "List the notification configurations belonging to a given bucket",
     "filter limit page-size sort-by uri! @urls"},
    {"storage buckets relocate", "Relocates bucket between different locations",
     "dry-run! finalize! location operation placement ttl @url"},
    {"storage buckets remove-iam-policy-binding", "Remove an IAM policy binding from a bucket",
     "all! condition condition-from-file member role @url"},
    {"storage buckets set-iam-policy", "Set the IAM policy for a bucket",
     "continue-on-error? etag @urls @policy-file"},
    {"storage buckets update", "Update bucket settings",
     "acl-file add-acl-grant add-default-object-acl-grant additional-headers "
     "autoclass-terminal-storage-class canned-acl clear-cors! clear-default-encryption-key! "
     "clear-labels! clear-lifecycle! clear-log-bucket! clear-log-object-prefix! clear-pap? "
     "clear-public-access-prevention! clear-retention-period! clear-soft-delete! "
     "clear-web-error-page! clear-web-main-page-suffix! continue-on-error? cors-file "
     "default-encryption-key default-event-based-hold! default-object-acl-file "
     "default-storage-class enable-autoclass! labels-file lifecycle-file lock-retention-period! "
     "log-bucket log-object-prefix pap? predefined-acl predefined-default-object-acl "
     "public-access-prevention! read-paths-from-stdin! "
     "recovery-point-objective=ASYNC_TURBO|DEFAULT remove-acl-grant "
     "remove-default-object-acl-grant remove-labels requester-pays! retention-period "
     "rpo=ASYNC_TURBO|DEFAULT soft-delete-duration uniform-bucket-level-access! update-labels "
     "versioning! web-error-page web-main-page-suffix @url"},
    {"storage cat", "Outputs the contents of one or more URLs to stdout",
     "additional-headers decryption-keys display-url? range @url"},
    {"storage cp", "Upload, download, and copy Cloud Storage objects",
     "additional-headers all-versions? cache-control canned-acl clear-custom-metadata! "
     "content-disposition content-encoding content-language content-md5 content-type "
     "continue-on-error? custom-metadata custom-time daisy-chain? decryption-keys "
     "do-not-decompress! encryption-key gzip-in-flight gzip-in-flight-all? gzip-local "
     "gzip-local-all? if-generation-match if-metageneration-match ignore-symlinks! "
     "include-managed-folders! manifest-path no-clobber? predefined-acl preserve-acl! "
     "preserve-posix? preserve-symlinks! print-created-message? read-paths-from-stdin! recursive? "
     "remove-custom-metadata retain-until retention-mode=Locked|Unlocked skip-unsupported? "
     "storage-class update-custom-metadata @source @destination"},
    {"storage du", "Displays the amount of space in bytes used by storage resources",
     "additional-headers all-versions? exclude-name-pattern exclude-name-pattern-file "
     "readable-sizes? summarize? total? zero-terminator? @url"},
    {"storage folders", "Manage Cloud Storage folders", ""},
    {"storage folders create", "Create folders for hierarchical namespace bucket",
     "additional-headers recursive! @url"},
    {"storage folders delete", "Delete folders", "additional-headers @urls"},
    {"storage folders describe", "Describe hierarchical namesapace bucket folders",
     "additional-headers raw! @url"},
    {"storage folders list", "List folders",
     "additional-headers filter limit page-size raw! sort-by uri! @url"},
    {"storage hash", "Calculates hashes on local or cloud files",
     "additional-headers decryption-keys hex! skip-crc32c! skip-md5! @urls"},
    {"storage hmac", "Manage Cloud Storage service account HMAC keys", ""},
    {"storage hmac create", "Add a service account HMAC", "@service-account"},
    {"storage hmac delete", "Remove a service account HMAC", "@access-id"},
    {"storage hmac describe", "Describes a service account HMAC key", "@access-id"},
    {"storage hmac list", "List service account HMAC keys",
     "all? filter limit long? page-size service-account sort-by uri!"},
    {"storage hmac update", "Change the status of a service account HMAC",
     "activate! deactivate! etag @access-id"},
    {"storage insights", "Manage Cloud Storage inventory reports", ""},
    {"storage insights inventory-reports", "Manage Cloud Storage inventory report configurations",
     ""},
    {"storage insights inventory-reports create", "Create a new inventory report config",
     "csv-delimiter csv-header! csv-separator destination display-name metadata-fields parquet! "
     "schedule-repeats=daily|weekly schedule-repeats-until schedule-starts @source-bucket-url"},
    {"storage insights inventory-reports delete", "Delete an inventory report config",
     "force! location @report-config"},
    {"storage insights inventory-reports describe", "Describe an inventory report config",
     "location @report-config"},
    {"storage insights inventory-reports details", "Retrieve details of inventory reports", ""},
    {"storage insights inventory-reports details describe", "Describe inventory reports detail",
     "location report-config @report-detail"},
    {"storage insights inventory-reports details list", "List inventory report details",
     "filter limit location page-size sort-by uri! @report-config"},
    {"storage insights inventory-reports list", "Lists all inventory report configs",
     "filter limit location page-size sort-by source uri!"},
    {"storage insights inventory-reports update", "Update an inventory report config",
     "add-metadata-fields csv-delimiter csv-header! csv-separator destination display-name "
     "location metadata-fields parquet! remove-metadata-fields schedule-repeats=daily|weekly "
     "schedule-repeats-until schedule-starts @report-config"},
    {"storage ls", "List Cloud Storage buckets and objects",
     "additional-headers all-versions? buckets? decryption-keys etag? exhaustive! "
     "fetch-encrypted-object-hashes! full? json? long? next-page-token read-paths-from-stdin! "
     "readable-sizes! recursive? soft-deleted! @path"},
    {"storage managed-folders", "Manage Cloud Storage managed folders", ""},
    {"storage managed-folders add-iam-policy-binding",
     "Add an IAM policy binding to a managed folder",
     "condition condition-from-file member role @url"},
    {"storage managed-folders create", "Create managed folders", "additional-headers @url"},
    {"storage managed-folders delete", "Delete managed folders",
     "additional-headers continue-on-error? @url"},
    {"storage managed-folders describe", "Describe managed folders",
     "additional-headers raw! @url"},
    {"storage managed-folders get-iam-policy", "Get the IAM policy for a managed folder", "@url"},
    {"storage managed-folders list", "List managed folders",
     "additional-headers filter limit page-size raw! sort-by uri! @url"},
    {"storage managed-folders remove-iam-policy-binding",
     "Remove an IAM policy binding from a managed folder",
     "all! condition condition-from-file member role @url"},
    {"storage managed-folders set-iam-policy", "Set the IAM policy for a managed folder",
     "continue-on-error? etag @urls @policy-file"},
    {"storage mv", "Moves or renames objects",
     "additional-headers all-versions? cache-control canned-acl clear-custom-metadata! "
     "content-disposition content-encoding content-language content-md5 content-type "
     "continue-on-error? custom-metadata custom-time daisy-chain? decryption-keys "
     "do-not-decompress! encryption-key gzip-in-flight gzip-in-flight-all? gzip-local "
     "gzip-local-all? if-generation-match if-metageneration-match ignore-symlinks! "
     "include-managed-folders! manifest-path no-clobber? predefined-acl preserve-acl! "
     "preserve-posix? preserve-symlinks! print-created-message? read-paths-from-stdin! "
     "remove-custom-metadata retain-until retention-mode=Locked|Unlocked skip-unsupported? "
     "storage-class update-custom-metadata @source @destination"},
    {"storage objects", "Manage Cloud Storage objects", ""},
    {"storage objects compose", "Concatenate a sequence of objects into a new composite object",
     "additional-headers if-generation-match if-metageneration-match retain-until "
     "retention-mode=Locked|Unlocked @source @destination"},
    {"storage objects describe", "Describe a Cloud Storage object",
     "additional-headers decryption-keys fetch-encrypted-object-hashes! raw! soft-deleted! @url"},
    {"storage objects list", "Lists Cloud Storage objects",
     "additional-headers decryption-keys exhaustive! fetch-encrypted-object-hashes! filter limit "
     "next-page-token page-size raw! soft-deleted! sort-by stat! uri! @urls"},
    {"storage objects update", "Update Cloud Storage objects",
     "acl-file add-acl-grant additional-headers all-versions! cache-control canned-acl "
     "clear-cache-control! clear-content-disposition! clear-content-encoding! "
     "clear-content-language! clear-content-type! clear-custom-metadata! clear-custom-time! "
     "clear-encryption-key! clear-retention! content-disposition content-encoding content-language "
     "content-type continue-on-error? custom-metadata custom-time decryption-keys encryption-key "
     "event-based-hold! if-generation-match if-metageneration-match override-unlocked-retention! "
     "predefined-acl preserve-acl! read-paths-from-stdin! recursive? remove-acl-grant "
     "remove-custom-metadata retain-until retention-mode=Locked|Unlocked storage-class "
     "temporary-hold! update-custom-metadata @url"},
    {"storage operations", "Manage storage operations", ""},
    {"storage operations cancel", "Cancel a storage operation", "@operation-name"},
    {"storage operations describe", "Get configuration and latest storage operation details",
     "@operation-name"},
    {"storage operations list", "List storage operations",
     "filter limit server-filter sort-by @parent-resource-name"},
    {"storage restore", "Restore one or more soft-deleted objects",
     "all-versions? allow-overwrite! async! deleted-after-time deleted-before-time "
     "if-generation-match if-metageneration-match preserve-acl! read-paths-from-stdin! @urls"},
    {"storage rm", "Delete objects and buckets",
     "additional-headers all-versions! continue-on-error? exclude-managed-folders! "
     "if-generation-match if-metageneration-match read-paths-from-stdin! recursive! @urls"},
    {"storage rsync", "Synchronize content of two buckets/directories",
     "additional-headers cache-control canned-acl checksums-only! clear-custom-metadata! "
     "content-disposition content-encoding content-language content-md5 content-type "
     "continue-on-error? custom-metadata custom-time decryption-keys "
     "delete-unmatched-destination-objects! dry-run! encryption-key exclude gzip-in-flight "
     "gzip-in-flight-all? if-generation-match if-metageneration-match ignore-symlinks! "
     "include-managed-folders! no-clobber? predefined-acl preserve-posix? recursive? "
     "remove-custom-metadata skip-if-dest-has-newer-mtime? skip-unsupported? "
     "update-custom-metadata @source @destination"},
    {"storage service-agent",
     "Manage a project's Cloud Storage service agent, which is used to perform Cloud KMS "
     "operations",
     "authorize-cmek"},
    {"storage sign-url", "Generate a URL with embedded authentication that can be used by anyone",
     "duration headers http-verb private-key-file private-key-password query-params region @url"},
};

}  // namespace

std::span<const GcloudGroup> gcloud_groups() { return kGroups; }

std::span<const GcloudCommand> gcloud_commands() { return kCommands; }

}  // namespace vorn::completion::signatures
