/*
 * Supplies static completion data for the aws command line: a list of service names with
 * descriptions, and command tables for nine of those services. Each command entry pairs a command
 * name with one string that packs its options, so nothing is parsed or allocated here. A caller
 * reads the service list through one function, then passes a service name to the other, which
 * searches an index of tables and hands back a view of the matching one. The tables are constexpr
 * and have static storage, so the returned views stay valid for the life of the program, and there
 * is no setup or call order to respect.
 */
#include "app/completion/catalogue/signatures/aws_api_commands.h"

// The names below are those the aws command table lists (aws-cli 1.45 with botocore 1.43).
namespace vorn::completion::signatures {
namespace {

// The first string is the word typed after aws and the second is the text that describes it. Only
// the name tells entries apart, because descriptions repeat: elb and elbv2 share one, as do ses
// and sesv2. Some entries are commands of the tool itself rather than remote services, such as
// configure and history. Both s3, the file-style commands, and s3api, the direct API operations,
// are listed. A name here needs no command table; athena, for one, has none and gets an empty
// result from aws_api_commands. The entries run in ascending name order, with a hyphen sorting
// before digits and letters.
constexpr AwsService kServices[] = {
    {"accessanalyzer", "Access Analyzer"},
    {"account", "AWS Account"},
    {"acm", "AWS Certificate Manager"},
    {"acm-pca", "AWS Certificate Manager Private Certificate Authority"},
    {"aiops", "AWS AI Ops"},
    {"amp", "Amazon Prometheus Service"},
    {"amplify", "AWS Amplify"},
    {"amplifybackend", "AmplifyBackend"},
    {"amplifyuibuilder", "AWS Amplify UI Builder"},
    {"apigateway", "Amazon API Gateway"},
    {"apigatewaymanagementapi", "AmazonApiGatewayManagementApi"},
    {"apigatewayv2", "AmazonApiGatewayV2"},
    {"appconfig", "Amazon AppConfig"},
    {"appconfigdata", "AWS AppConfig Data"},
    {"appfabric", "AppFabric"},
    {"appflow", "Amazon Appflow"},
    {"appintegrations", "Amazon AppIntegrations Service"},
    {"application-autoscaling", "Application Auto Scaling"},
    {"application-insights", "Amazon CloudWatch Application Insights"},
    {"application-signals", "Amazon CloudWatch Application Signals"},
    {"applicationcostprofiler", "AWS Application Cost Profiler"},
    {"appmesh", "AWS App Mesh"},
    {"apprunner", "AWS App Runner"},
    {"appstream", "Amazon AppStream"},
    {"appsync", "AWS AppSync"},
    {"arc-region-switch", "ARC - Region switch"},
    {"arc-zonal-shift", "AWS ARC - Zonal Shift"},
    {"artifact", "AWS Artifact"},
    {"athena", "Amazon Athena"},
    {"auditmanager", "AWS Audit Manager"},
    {"autoscaling", "Auto Scaling"},
    {"autoscaling-plans", "AWS Auto Scaling Plans"},
    {"b2bi", "AWS B2B Data Interchange"},
    {"backup", "AWS Backup"},
    {"backup-gateway", "AWS Backup Gateway"},
    {"backupsearch", "AWS Backup Search"},
    {"batch", "AWS Batch"},
    {"bcm-dashboards", "AWS Billing and Cost Management Dashboards"},
    {"bcm-data-exports", "AWS Billing and Cost Management Data Exports"},
    {"bcm-pricing-calculator", "AWS Billing and Cost Management Pricing Calculator"},
    {"bcm-recommended-actions", "AWS Billing and Cost Management Recommended Actions"},
    {"bedrock", "Amazon Bedrock"},
    {"bedrock-agent", "Agents for Amazon Bedrock"},
    {"bedrock-agent-runtime", "Agents for Amazon Bedrock Runtime"},
    {"bedrock-agentcore", "Amazon Bedrock AgentCore"},
    {"bedrock-agentcore-control", "Amazon Bedrock AgentCore Control"},
    {"bedrock-data-automation", "Data Automation for Amazon Bedrock"},
    {"bedrock-data-automation-runtime", "Runtime for Amazon Bedrock Data Automation"},
    {"bedrock-runtime", "Amazon Bedrock Runtime"},
    {"billing", "AWS Billing"},
    {"billingconductor", "AWSBillingConductor"},
    {"braket", "Braket"},
    {"budgets", "AWS Budgets"},
    {"ce", "AWS Cost Explorer Service"},
    {"chatbot", "AWS Chatbot"},
    {"chime", "Amazon Chime"},
    {"chime-sdk-identity", "Amazon Chime SDK Identity"},
    {"chime-sdk-media-pipelines", "Amazon Chime SDK Media Pipelines"},
    {"chime-sdk-meetings", "Amazon Chime SDK Meetings"},
    {"chime-sdk-messaging", "Amazon Chime SDK Messaging"},
    {"chime-sdk-voice", "Amazon Chime SDK Voice"},
    {"cleanrooms", "AWS Clean Rooms Service"},
    {"cleanroomsml", "AWS Clean Rooms ML"},
    {"cloud9", "AWS Cloud9"},
    {"cloudcontrol", "AWS Cloud Control API"},
    {"clouddirectory", "Amazon CloudDirectory"},
    {"cloudformation", "AWS CloudFormation"},
    {"cloudfront", "Amazon CloudFront"},
    {"cloudfront-keyvaluestore", "Amazon CloudFront KeyValueStore"},
    {"cloudhsm", "Amazon CloudHSM"},
    {"cloudhsmv2", "AWS CloudHSM V2"},
    {"cloudsearch", "Amazon CloudSearch"},
    {"cloudsearchdomain", "Amazon CloudSearch Domain"},
    {"cloudtrail", "AWS CloudTrail"},
    {"cloudtrail-data", "AWS CloudTrail Data Service"},
    {"cloudwatch", "Amazon CloudWatch"},
    {"codeartifact", "CodeArtifact"},
    {"codebuild", "AWS CodeBuild"},
    {"codecatalyst", "Amazon CodeCatalyst"},
    {"codecommit", "AWS CodeCommit"},
    {"codeconnections", "AWS CodeConnections"},
    {"codeguru-reviewer", "Amazon CodeGuru Reviewer"},
    {"codeguru-security", "Amazon CodeGuru Security"},
    {"codeguruprofiler", "Amazon CodeGuru Profiler"},
    {"codepipeline", "AWS CodePipeline"},
    {"codestar-connections", "AWS CodeStar connections"},
    {"codestar-notifications", "AWS CodeStar Notifications"},
    {"cognito-identity", "Amazon Cognito Identity"},
    {"cognito-idp", "Amazon Cognito Identity Provider"},
    {"cognito-sync", "Amazon Cognito Sync"},
    {"comprehend", "Amazon Comprehend"},
    {"comprehendmedical", "AWS Comprehend Medical"},
    {"compute-optimizer", "AWS Compute Optimizer"},
    {"compute-optimizer-automation", "Compute Optimizer Automation"},
    {"configservice", "AWS Config"},
    {"configure", "Set up credentials and defaults"},
    {"connect", "Amazon Connect Service"},
    {"connect-contact-lens", "Amazon Connect Contact Lens"},
    {"connectcampaigns", "AmazonConnectCampaignService"},
    {"connectcampaignsv2", "AmazonConnectCampaignServiceV2"},
    {"connectcases", "Amazon Connect Cases"},
    {"connecthealth", "Connect Health"},
    {"connectparticipant", "Amazon Connect Participant Service"},
    {"controlcatalog", "AWS Control Catalog"},
    {"controltower", "AWS Control Tower"},
    {"cost-optimization-hub", "Cost Optimization Hub"},
    {"cur", "AWS Cost and Usage Report Service"},
    {"customer-profiles", "Amazon Connect Customer Profiles"},
    {"databrew", "AWS Glue DataBrew"},
    {"dataexchange", "AWS Data Exchange"},
    {"datapipeline", "AWS Data Pipeline"},
    {"datasync", "AWS DataSync"},
    {"datazone", "Amazon DataZone"},
    {"dax", "Amazon DynamoDB Accelerator (DAX)"},
    {"deadline", "AWSDeadlineCloud"},
    {"deploy", "AWS CodeDeploy"},
    {"detective", "Amazon Detective"},
    {"devicefarm", "AWS Device Farm"},
    {"devops-agent", "AWS DevOps Agent Service"},
    {"devops-guru", "Amazon DevOps Guru"},
    {"directconnect", "AWS Direct Connect"},
    {"discovery", "AWS Application Discovery Service"},
    {"dlm", "Amazon Data Lifecycle Manager"},
    {"dms", "AWS Database Migration Service"},
    {"docdb", "Amazon DocumentDB with MongoDB compatibility"},
    {"docdb-elastic", "Amazon DocumentDB Elastic Clusters"},
    {"drs", "Elastic Disaster Recovery Service"},
    {"ds", "AWS Directory Service"},
    {"ds-data", "AWS Directory Service Data"},
    {"dsql", "Amazon Aurora DSQL"},
    {"dynamodb", "Amazon DynamoDB"},
    {"dynamodbstreams", "Amazon DynamoDB Streams"},
    {"ebs", "Amazon Elastic Block Store"},
    {"ec2", "Amazon Elastic Compute Cloud"},
    {"ec2-instance-connect", "AWS EC2 Instance Connect"},
    {"ecr", "Amazon Elastic Container Registry"},
    {"ecr-public", "Amazon Elastic Container Registry Public"},
    {"ecs", "Amazon EC2 Container Service"},
    {"efs", "Amazon Elastic File System"},
    {"eks", "Amazon Elastic Kubernetes Service"},
    {"eks-auth", "Amazon EKS Auth"},
    {"elasticache", "Amazon ElastiCache"},
    {"elasticbeanstalk", "AWS Elastic Beanstalk"},
    {"elb", "Elastic Load Balancing"},
    {"elbv2", "Elastic Load Balancing"},
    {"elementalinference", "AWS Elemental Inference"},
    {"emr", "Amazon EMR"},
    {"emr-containers", "Amazon EMR Containers"},
    {"emr-serverless", "EMR Serverless"},
    {"entityresolution", "AWS EntityResolution"},
    {"es", "Amazon Elasticsearch Service"},
    {"events", "Amazon EventBridge"},
    {"evs", "Amazon Elastic VMware Service"},
    {"finspace", "FinSpace User Environment Management service"},
    {"finspace-data", "FinSpace Public API"},
    {"firehose", "Amazon Kinesis Firehose"},
    {"fis", "AWS Fault Injection Simulator"},
    {"fms", "Firewall Management Service"},
    {"forecast", "Amazon Forecast Service"},
    {"forecastquery", "Amazon Forecast Query Service"},
    {"frauddetector", "Amazon Fraud Detector"},
    {"freetier", "AWS Free Tier"},
    {"fsx", "Amazon FSx"},
    {"gamelift", "Amazon GameLift"},
    {"gameliftstreams", "Amazon GameLift Streams"},
    {"geo-maps", "Amazon Location Service Maps V2"},
    {"geo-places", "Amazon Location Service Places V2"},
    {"geo-routes", "Amazon Location Service Routes V2"},
    {"glacier", "Amazon Glacier"},
    {"globalaccelerator", "AWS Global Accelerator"},
    {"glue", "AWS Glue"},
    {"grafana", "Amazon Managed Grafana"},
    {"greengrass", "AWS Greengrass"},
    {"greengrassv2", "AWS IoT Greengrass V2"},
    {"groundstation", "AWS Ground Station"},
    {"guardduty", "Amazon GuardDuty"},
    {"health", "AWS Health APIs and Notifications"},
    {"healthlake", "Amazon HealthLake"},
    {"history", "Show the commands run before"},
    {"iam", "AWS Identity and Access Management"},
    {"identitystore", "AWS SSO Identity Store"},
    {"imagebuilder", "EC2 Image Builder"},
    {"importexport", "AWS Import/Export"},
    {"inspector", "Amazon Inspector"},
    {"inspector-scan", "Inspector Scan"},
    {"inspector2", "Inspector2"},
    {"interconnect", "Interconnect"},
    {"internetmonitor", "Amazon CloudWatch Internet Monitor"},
    {"invoicing", "AWS Invoicing"},
    {"iot", "AWS IoT"},
    {"iot-data", "AWS IoT Data Plane"},
    {"iot-jobs-data", "AWS IoT Jobs Data Plane"},
    {"iot-managed-integrations", "Managed integrations for AWS IoT Device Management"},
    {"iotdeviceadvisor", "AWS IoT Core Device Advisor"},
    {"iotevents", "AWS IoT Events"},
    {"iotevents-data", "AWS IoT Events Data"},
    {"iotfleetwise", "AWS IoT FleetWise"},
    {"iotsecuretunneling", "AWS IoT Secure Tunneling"},
    {"iotsitewise", "AWS IoT SiteWise"},
    {"iotthingsgraph", "AWS IoT Things Graph"},
    {"iottwinmaker", "AWS IoT TwinMaker"},
    {"iotwireless", "AWS IoT Wireless"},
    {"ivs", "Amazon Interactive Video Service"},
    {"ivs-realtime", "Amazon Interactive Video Service RealTime"},
    {"ivschat", "Amazon Interactive Video Service Chat"},
    {"kafka", "Managed Streaming for Kafka"},
    {"kafkaconnect", "Managed Streaming for Kafka Connect"},
    {"kendra", "AWSKendraFrontendService"},
    {"kendra-ranking", "Amazon Kendra Intelligent Ranking"},
    {"keyspaces", "Amazon Keyspaces"},
    {"keyspacesstreams", "Amazon Keyspaces Streams"},
    {"kinesis", "Amazon Kinesis"},
    {"kinesis-video-archived-media", "Amazon Kinesis Video Streams Archived Media"},
    {"kinesis-video-media", "Amazon Kinesis Video Streams Media"},
    {"kinesis-video-signaling", "Amazon Kinesis Video Signaling Channels"},
    {"kinesis-video-webrtc-storage", "Amazon Kinesis Video WebRTC Storage"},
    {"kinesisanalytics", "Amazon Kinesis Analytics"},
    {"kinesisanalyticsv2", "Amazon Kinesis Analytics"},
    {"kinesisvideo", "Amazon Kinesis Video Streams"},
    {"kms", "AWS Key Management Service"},
    {"lakeformation", "AWS Lake Formation"},
    {"lambda", "AWS Lambda"},
    {"launch-wizard", "AWS Launch Wizard"},
    {"lex-models", "Amazon Lex Model Building Service"},
    {"lex-runtime", "Amazon Lex Runtime Service"},
    {"lexv2-models", "Amazon Lex Model Building V2"},
    {"lexv2-runtime", "Amazon Lex Runtime V2"},
    {"license-manager", "AWS License Manager"},
    {"license-manager-linux-subscriptions", "AWS License Manager Linux Subscriptions"},
    {"license-manager-user-subscriptions", "AWS License Manager User Subscriptions"},
    {"lightsail", "Amazon Lightsail"},
    {"location", "Amazon Location Service"},
    {"logs", "Amazon CloudWatch Logs"},
    {"lookoutequipment", "Amazon Lookout for Equipment"},
    {"m2", "AWSMainframeModernization"},
    {"machinelearning", "Amazon Machine Learning"},
    {"macie2", "Amazon Macie 2"},
    {"mailmanager", "MailManager"},
    {"managedblockchain", "Amazon Managed Blockchain"},
    {"managedblockchain-query", "Amazon Managed Blockchain Query"},
    {"marketplace-agreement", "AWS Marketplace Agreement Service"},
    {"marketplace-catalog", "AWS Marketplace Catalog Service"},
    {"marketplace-deployment", "AWS Marketplace Deployment Service"},
    {"marketplace-discovery", "AWS Marketplace Discovery"},
    {"marketplace-entitlement", "AWS Marketplace Entitlement Service"},
    {"marketplace-reporting", "AWS Marketplace Reporting Service"},
    {"marketplacecommerceanalytics", "AWS Marketplace Commerce Analytics"},
    {"mediaconnect", "AWS MediaConnect"},
    {"mediaconvert", "AWS Elemental MediaConvert"},
    {"medialive", "AWS Elemental MediaLive"},
    {"mediapackage", "AWS Elemental MediaPackage"},
    {"mediapackage-vod", "AWS Elemental MediaPackage VOD"},
    {"mediapackagev2", "AWS Elemental MediaPackage v2"},
    {"mediastore", "AWS Elemental MediaStore"},
    {"mediastore-data", "AWS Elemental MediaStore Data Plane"},
    {"mediatailor", "AWS MediaTailor"},
    {"medical-imaging", "AWS Health Imaging"},
    {"memorydb", "Amazon MemoryDB"},
    {"meteringmarketplace", "AWSMarketplace Metering"},
    {"mgh", "AWS Migration Hub"},
    {"mgn", "Application Migration Service"},
    {"migration-hub-refactor-spaces", "AWS Migration Hub Refactor Spaces"},
    {"migrationhub-config", "AWS Migration Hub Config"},
    {"migrationhuborchestrator", "AWS Migration Hub Orchestrator"},
    {"migrationhubstrategy", "Migration Hub Strategy Recommendations"},
    {"mpa", "AWS Multi-party Approval"},
    {"mq", "AmazonMQ"},
    {"mturk", "Amazon Mechanical Turk"},
    {"mwaa", "AmazonMWAA"},
    {"mwaa-serverless", "AmazonMWAAServerless"},
    {"neptune", "Amazon Neptune"},
    {"neptune-graph", "Amazon Neptune Graph"},
    {"neptunedata", "Amazon NeptuneData"},
    {"network-firewall", "AWS Network Firewall"},
    {"networkflowmonitor", "Network Flow Monitor"},
    {"networkmanager", "AWS Network Manager"},
    {"networkmonitor", "Amazon CloudWatch Network Monitor"},
    {"notifications", "AWS User Notifications"},
    {"notificationscontacts", "AWS User Notifications Contacts"},
    {"nova-act", "Nova Act Service"},
    {"oam", "CloudWatch Observability Access Manager"},
    {"observabilityadmin", "CloudWatch Observability Admin Service"},
    {"odb", "odb"},
    {"omics", "Amazon Omics"},
    {"opensearch", "Amazon OpenSearch Service"},
    {"opensearchserverless", "OpenSearch Service Serverless"},
    {"organizations", "AWS Organizations"},
    {"osis", "Amazon OpenSearch Ingestion"},
    {"outposts", "AWS Outposts"},
    {"panorama", "AWS Panorama"},
    {"partnercentral-account", "Partner Central Account API"},
    {"partnercentral-benefits", "Partner Central Benefits API"},
    {"partnercentral-channel", "Partner Central Channel API"},
    {"partnercentral-selling", "Partner Central Selling API"},
    {"payment-cryptography", "Payment Cryptography Control Plane"},
    {"payment-cryptography-data", "Payment Cryptography Data Plane"},
    {"pca-connector-ad", "PcaConnectorAd"},
    {"pca-connector-scep", "Private CA Connector for SCEP"},
    {"pcs", "AWS Parallel Computing Service"},
    {"personalize", "Amazon Personalize"},
    {"personalize-events", "Amazon Personalize Events"},
    {"personalize-runtime", "Amazon Personalize Runtime"},
    {"pi", "AWS Performance Insights"},
    {"pinpoint", "Amazon Pinpoint"},
    {"pinpoint-email", "Amazon Pinpoint Email Service"},
    {"pinpoint-sms-voice", "Amazon Pinpoint SMS and Voice Service"},
    {"pinpoint-sms-voice-v2", "Amazon Pinpoint SMS Voice V2"},
    {"pipes", "Amazon EventBridge Pipes"},
    {"polly", "Amazon Polly"},
    {"pricing", "AWS Price List Service"},
    {"proton", "AWS Proton"},
    {"qapps", "QApps"},
    {"qbusiness", "QBusiness"},
    {"qconnect", "Amazon Q Connect"},
    {"quicksight", "Amazon QuickSight"},
    {"ram", "AWS Resource Access Manager"},
    {"rbin", "Amazon Recycle Bin"},
    {"rds", "Amazon Relational Database Service"},
    {"rds-data", "AWS RDS DataService"},
    {"redshift", "Amazon Redshift"},
    {"redshift-data", "Redshift Data API Service"},
    {"redshift-serverless", "Redshift Serverless"},
    {"rekognition", "Amazon Rekognition"},
    {"repostspace", "AWS re:Post Private"},
    {"resiliencehub", "AWS Resilience Hub"},
    {"resource-explorer-2", "AWS Resource Explorer"},
    {"resource-groups", "AWS Resource Groups"},
    {"resourcegroupstaggingapi", "AWS Resource Groups Tagging API"},
    {"rolesanywhere", "IAM Roles Anywhere"},
    {"route53", "Amazon Route 53"},
    {"route53-recovery-cluster", "Route53 Recovery Cluster"},
    {"route53-recovery-control-config", "AWS Route53 Recovery Control Config"},
    {"route53-recovery-readiness", "AWS Route53 Recovery Readiness"},
    {"route53domains", "Amazon Route 53 Domains"},
    {"route53globalresolver", "Amazon Route 53 Global Resolver"},
    {"route53profiles", "Route 53 Profiles"},
    {"route53resolver", "Amazon Route 53 Resolver"},
    {"rtbfabric", "RTBFabric"},
    {"rum", "CloudWatch RUM"},
    {"runtime.sagemaker", "Amazon SageMaker Runtime"},
    {"s3", "Amazon Simple Storage Service, as files"},
    {"s3api", "Amazon Simple Storage Service"},
    {"s3control", "AWS S3 Control"},
    {"s3files", "Amazon S3 Files"},
    {"s3outposts", "Amazon S3 on Outposts"},
    {"s3tables", "Amazon S3 Tables"},
    {"s3vectors", "Amazon S3 Vectors"},
    {"sagemaker", "Amazon SageMaker Service"},
    {"sagemaker-a2i-runtime", "Amazon Augmented AI Runtime"},
    {"sagemaker-edge", "Amazon Sagemaker Edge Manager"},
    {"sagemaker-featurestore-runtime", "Amazon SageMaker Feature Store Runtime"},
    {"sagemaker-geospatial", "Amazon SageMaker geospatial capabilities"},
    {"sagemaker-metrics", "Amazon SageMaker Metrics Service"},
    {"sagemaker-runtime", "Amazon SageMaker Runtime"},
    {"savingsplans", "AWS Savings Plans"},
    {"scheduler", "Amazon EventBridge Scheduler"},
    {"schemas", "Schemas"},
    {"sdb", "Amazon SimpleDB"},
    {"secretsmanager", "AWS Secrets Manager"},
    {"security-ir", "Security Incident Response"},
    {"securityagent", "AWS Security Agent"},
    {"securityhub", "AWS SecurityHub"},
    {"securitylake", "Amazon Security Lake"},
    {"serverlessrepo", "AWSServerlessApplicationRepository"},
    {"service-quotas", "Service Quotas"},
    {"servicecatalog", "AWS Service Catalog"},
    {"servicecatalog-appregistry", "AWS Service Catalog App Registry"},
    {"servicediscovery", "AWS Cloud Map"},
    {"ses", "Amazon Simple Email Service"},
    {"sesv2", "Amazon Simple Email Service"},
    {"shield", "AWS Shield"},
    {"signer", "AWS Signer"},
    {"signer-data", "AWS Signer Data Plane"},
    {"signin", "AWS Sign-In Service"},
    {"simpledbv2", "Amazon SimpleDB v2"},
    {"simspaceweaver", "AWS SimSpace Weaver"},
    {"sms-voice", "Amazon Pinpoint SMS and Voice Service"},
    {"snow-device-management", "AWS Snow Device Management"},
    {"snowball", "Amazon Import/Export Snowball"},
    {"sns", "Amazon Simple Notification Service"},
    {"socialmessaging", "AWS End User Messaging Social"},
    {"sqs", "Amazon Simple Queue Service"},
    {"ssm", "Amazon Simple Systems Manager (SSM)"},
    {"ssm-contacts", "AWS Systems Manager Incident Manager Contacts"},
    {"ssm-guiconnect", "AWS SSM-GUIConnect"},
    {"ssm-incidents", "AWS Systems Manager Incident Manager"},
    {"ssm-quicksetup", "AWS Systems Manager QuickSetup"},
    {"ssm-sap", "AWS Systems Manager for SAP"},
    {"sso", "AWS Single Sign-On"},
    {"sso-admin", "AWS Single Sign-On Admin"},
    {"sso-oidc", "AWS SSO OIDC"},
    {"stepfunctions", "AWS Step Functions"},
    {"storagegateway", "AWS Storage Gateway"},
    {"sts", "AWS Security Token Service"},
    {"supplychain", "AWS Supply Chain"},
    {"support", "AWS Support"},
    {"support-app", "AWS Support App"},
    {"sustainability", "AWS Sustainability"},
    {"swf", "Amazon Simple Workflow Service"},
    {"synthetics", "Synthetics"},
    {"taxsettings", "Tax Settings"},
    {"textract", "Amazon Textract"},
    {"timestream-influxdb", "Timestream InfluxDB"},
    {"timestream-query", "Amazon Timestream Query"},
    {"timestream-write", "Amazon Timestream Write"},
    {"tnb", "AWS Telco Network Builder"},
    {"transcribe", "Amazon Transcribe Service"},
    {"transfer", "AWS Transfer Family"},
    {"translate", "Amazon Translate"},
    {"trustedadvisor", "TrustedAdvisor Public API"},
    {"uxc", "AWS User Experience Customization"},
    {"verifiedpermissions", "Amazon Verified Permissions"},
    {"voice-id", "Amazon Voice ID"},
    {"vpc-lattice", "Amazon VPC Lattice"},
    {"waf", "AWS WAF"},
    {"waf-regional", "AWS WAF Regional"},
    {"wafv2", "AWS WAFV2"},
    {"wellarchitected", "AWS Well-Architected Tool"},
    {"wickr", "AWS Wickr Admin API"},
    {"wisdom", "Amazon Connect Wisdom Service"},
    {"workdocs", "Amazon WorkDocs"},
    {"workmail", "Amazon WorkMail"},
    {"workmailmessageflow", "Amazon WorkMail Message Flow"},
    {"workspaces", "Amazon WorkSpaces"},
    {"workspaces-instances", "Amazon Workspaces Instances"},
    {"workspaces-thin-client", "Amazon WorkSpaces Thin Client"},
    {"workspaces-web", "Amazon WorkSpaces Web"},
    {"xray", "AWS X-Ray"},
};

// The second string is a space-separated option list without leading dashes. A name followed by =
// carries its accepted values, separated by |, as in format=JSON|YAML. A trailing ! marks a switch
// that the aws tool also accepts with a no- prefix, so disable-rollback! covers --disable-rollback
// and --no-disable-rollback; a trailing ? marks a switch without that twin, such as use-json?. An
// empty string means the command has no options of its own. Adjacent literals are joined by the
// compiler with nothing between them, so a line that ends after a whole option needs its trailing
// space, or two options fuse into one.
constexpr ApiCommand kCloudformationCommands[] = {
    {"activate-organizations-access", ""},
    {"activate-type",
     "type=RESOURCE|MODULE|HOOK public-type-arn publisher-id type-name type-name-alias "
     "auto-update! logging-config execution-role-arn version-bump=MAJOR|MINOR major-version"},
    {"batch-describe-type-configurations", "type-configuration-identifiers"},
    {"cancel-update-stack", "stack-name client-request-token"},
    {"continue-update-rollback", "stack-name role-arn resources-to-skip client-request-token"},
    {"create-change-set",
     "stack-name template-body template-url use-previous-template! parameters capabilities "
     "resource-types role-arn rollback-configuration notification-arns tags change-set-name "
     "client-token description change-set-type=CREATE|UPDATE|IMPORT resources-to-import "
     "include-nested-stacks! on-stack-failure=DO_NOTHING|ROLLBACK|DELETE "
     "import-existing-resources! deployment-mode=REVERT_DRIFT"},
    {"create-generated-template",
     "resources generated-template-name stack-name template-configuration"},
    {"create-stack",
     "stack-name template-body template-url parameters disable-rollback! rollback-configuration "
     "timeout-in-minutes notification-arns capabilities resource-types role-arn "
     "on-failure=DO_NOTHING|ROLLBACK|DELETE stack-policy-body stack-policy-url tags "
     "client-request-token enable-termination-protection! retain-except-on-create!"},
    {"create-stack-instances",
     "stack-set-name accounts deployment-targets regions parameter-overrides operation-preferences "
     "operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"create-stack-refactor",
     "description enable-stack-creation! resource-mappings stack-definitions"},
    {"create-stack-set",
     "stack-set-name description template-body template-url stack-id parameters capabilities tags "
     "administration-role-arn execution-role-name permission-model=SERVICE_MANAGED|SELF_MANAGED "
     "auto-deployment call-as=SELF|DELEGATED_ADMIN client-request-token managed-execution"},
    {"deactivate-organizations-access", ""},
    {"deactivate-type", "type-name type=RESOURCE|MODULE|HOOK arn"},
    {"delete-change-set", "change-set-name stack-name"},
    {"delete-generated-template", "generated-template-name"},
    {"delete-stack",
     "stack-name retain-resources role-arn client-request-token "
     "deletion-mode=STANDARD|FORCE_DELETE_STACK"},
    {"delete-stack-instances",
     "stack-set-name accounts deployment-targets regions operation-preferences retain-stacks! "
     "operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"delete-stack-set", "stack-set-name call-as=SELF|DELEGATED_ADMIN"},
    {"deploy",
     "template-file stack-name s3-bucket force-upload? s3-prefix kms-key-id parameter-overrides "
     "capabilities no-execute-changeset? disable-rollback! role-arn notification-arns "
     "fail-on-empty-changeset! tags"},
    {"deregister-type", "arn type=RESOURCE|MODULE|HOOK type-name version-id"},
    {"describe-account-limits", "starting-token max-items"},
    {"describe-change-set",
     "change-set-name stack-name include-property-values! starting-token max-items"},
    {"describe-change-set-hooks", "change-set-name stack-name next-token logical-resource-id"},
    {"describe-events", "stack-name change-set-name operation-id filters starting-token max-items"},
    {"describe-generated-template", "generated-template-name"},
    {"describe-organizations-access", "call-as=SELF|DELEGATED_ADMIN"},
    {"describe-publisher", "publisher-id"},
    {"describe-resource-scan", "resource-scan-id"},
    {"describe-stack-drift-detection-status", "stack-drift-detection-id"},
    {"describe-stack-events", "stack-name starting-token max-items"},
    {"describe-stack-instance",
     "stack-set-name stack-instance-account stack-instance-region call-as=SELF|DELEGATED_ADMIN"},
    {"describe-stack-refactor", "stack-refactor-id"},
    {"describe-stack-resource", "stack-name logical-resource-id"},
    {"describe-stack-resource-drifts",
     "stack-name stack-resource-drift-status-filters next-token max-results"},
    {"describe-stack-resources", "stack-name logical-resource-id physical-resource-id"},
    {"describe-stack-set", "stack-set-name call-as=SELF|DELEGATED_ADMIN"},
    {"describe-stack-set-operation", "stack-set-name operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"describe-stacks", "stack-name starting-token max-items"},
    {"describe-type",
     "type=RESOURCE|MODULE|HOOK type-name arn version-id publisher-id public-version-number"},
    {"describe-type-registration", "registration-token"},
    {"detect-stack-drift", "stack-name logical-resource-ids"},
    {"detect-stack-resource-drift", "stack-name logical-resource-id"},
    {"detect-stack-set-drift",
     "stack-set-name operation-preferences operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"estimate-template-cost", "template-body template-url parameters"},
    {"execute-change-set",
     "change-set-name stack-name client-request-token disable-rollback! retain-except-on-create!"},
    {"execute-stack-refactor", "stack-refactor-id"},
    {"get-generated-template", "format=JSON|YAML generated-template-name"},
    {"get-hook-result", "hook-result-id"},
    {"get-stack-policy", "stack-name"},
    {"get-template", "stack-name change-set-name template-stage=Original|Processed"},
    {"get-template-summary",
     "template-body template-url stack-name stack-set-name call-as=SELF|DELEGATED_ADMIN "
     "template-summary-config"},
    {"import-stacks-to-stack-set",
     "stack-set-name stack-ids stack-ids-url organizational-unit-ids operation-preferences "
     "operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"list-change-sets", "stack-name starting-token max-items"},
    {"list-exports", "starting-token max-items"},
    {"list-generated-templates", "starting-token page-size max-items"},
    {"list-hook-results",
     "target-type=CHANGE_SET|STACK|RESOURCE|CLOUD_CONTROL target-id type-arn "
     "status=HOOK_IN_PROGRESS|HOOK_COMPLETE_SUCCEEDED|HOOK_COMPLETE_FAILED|HOOK_FAILED next-token"},
    {"list-imports", "export-name starting-token max-items"},
    {"list-resource-scan-related-resources",
     "resource-scan-id resources starting-token page-size max-items"},
    {"list-resource-scan-resources",
     "resource-scan-id resource-identifier resource-type-prefix tag-key tag-value starting-token "
     "page-size max-items"},
    {"list-resource-scans", "scan-type-filter=FULL|PARTIAL starting-token page-size max-items"},
    {"list-stack-instance-resource-drifts",
     "stack-set-name next-token max-results stack-instance-resource-drift-statuses "
     "stack-instance-account stack-instance-region operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"list-stack-instances",
     "stack-set-name filters stack-instance-account stack-instance-region "
     "call-as=SELF|DELEGATED_ADMIN starting-token page-size max-items"},
    {"list-stack-refactor-actions", "stack-refactor-id starting-token page-size max-items"},
    {"list-stack-refactors", "execution-status-filter starting-token page-size max-items"},
    {"list-stack-resources", "stack-name starting-token max-items"},
    {"list-stack-set-auto-deployment-targets",
     "stack-set-name next-token max-results call-as=SELF|DELEGATED_ADMIN"},
    {"list-stack-set-operation-results",
     "stack-set-name operation-id call-as=SELF|DELEGATED_ADMIN filters starting-token page-size "
     "max-items"},
    {"list-stack-set-operations",
     "stack-set-name call-as=SELF|DELEGATED_ADMIN starting-token page-size max-items"},
    {"list-stack-sets",
     "status=ACTIVE|DELETED call-as=SELF|DELEGATED_ADMIN starting-token page-size max-items"},
    {"list-stacks", "stack-status-filter starting-token max-items"},
    {"list-type-registrations",
     "type=RESOURCE|MODULE|HOOK type-name type-arn "
     "registration-status-filter=COMPLETE|IN_PROGRESS|FAILED max-results next-token"},
    {"list-type-versions",
     "type=RESOURCE|MODULE|HOOK type-name arn max-results next-token "
     "deprecated-status=LIVE|DEPRECATED publisher-id"},
    {"list-types",
     "visibility=PUBLIC|PRIVATE provisioning-type=NON_PROVISIONABLE|IMMUTABLE|FULLY_MUTABLE "
     "deprecated-status=LIVE|DEPRECATED type=RESOURCE|MODULE|HOOK filters starting-token page-size "
     "max-items"},
    {"package",
     "template-file s3-bucket s3-prefix kms-key-id output-template-file use-json? force-upload? "
     "metadata"},
    {"publish-type", "type=RESOURCE|MODULE|HOOK arn type-name public-version-number"},
    {"record-handler-progress",
     "bearer-token operation-status=PENDING|IN_PROGRESS|SUCCESS|FAILED "
     "current-operation-status=PENDING|IN_PROGRESS|SUCCESS|FAILED status-message "
     "error-code=NotUpdatable|InvalidRequest|AccessDenied|InvalidCredentials|AlreadyExists|"
     "NotFound|ResourceConflict|Throttling|ServiceLimitExceeded|NotStabilized|"
     "GeneralServiceException|ServiceInternalError|NetworkFailure|InternalFailure|"
     "InvalidTypeConfiguration|HandlerInternalFailure|NonCompliant|Unknown|UnsupportedTarget "
     "resource-model client-request-token"},
    {"register-publisher", "accept-terms-and-conditions! connection-arn"},
    {"register-type",
     "type=RESOURCE|MODULE|HOOK type-name schema-handler-package logging-config execution-role-arn "
     "client-request-token"},
    {"rollback-stack", "stack-name role-arn client-request-token retain-except-on-create!"},
    {"set-stack-policy", "stack-name stack-policy-body stack-policy-url"},
    {"set-type-configuration",
     "type-arn configuration configuration-alias type-name type=RESOURCE|MODULE|HOOK"},
    {"set-type-default-version", "arn type=RESOURCE|MODULE|HOOK type-name version-id"},
    {"signal-resource", "stack-name logical-resource-id unique-id status=SUCCESS|FAILURE"},
    {"start-resource-scan", "client-request-token scan-filters"},
    {"stop-stack-set-operation", "stack-set-name operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"test-type", "arn type=RESOURCE|MODULE|HOOK type-name version-id log-delivery-bucket"},
    {"update-generated-template",
     "generated-template-name new-generated-template-name add-resources remove-resources "
     "refresh-all-resources! template-configuration"},
    {"update-stack",
     "stack-name template-body template-url use-previous-template! stack-policy-during-update-body "
     "stack-policy-during-update-url parameters capabilities resource-types role-arn "
     "rollback-configuration stack-policy-body stack-policy-url notification-arns tags "
     "disable-rollback! client-request-token retain-except-on-create!"},
    {"update-stack-instances",
     "stack-set-name accounts deployment-targets regions parameter-overrides operation-preferences "
     "operation-id call-as=SELF|DELEGATED_ADMIN"},
    {"update-stack-set",
     "stack-set-name description template-body template-url use-previous-template! parameters "
     "capabilities tags operation-preferences administration-role-arn execution-role-name "
     "deployment-targets permission-model=SERVICE_MANAGED|SELF_MANAGED auto-deployment "
     "operation-id accounts regions call-as=SELF|DELEGATED_ADMIN managed-execution"},
    {"update-termination-protection", "enable-termination-protection! stack-name"},
    {"validate-template", "template-body template-url"},
    {"wait change-set-create-complete",
     "change-set-name stack-name include-property-values! starting-token max-items"},
    {"wait stack-create-complete", "stack-name starting-token max-items"},
    {"wait stack-delete-complete", "stack-name starting-token max-items"},
    {"wait stack-exists", "stack-name starting-token max-items"},
    {"wait stack-import-complete", "stack-name starting-token max-items"},
    {"wait stack-refactor-create-complete", "stack-refactor-id"},
    {"wait stack-refactor-execute-complete", "stack-refactor-id"},
    {"wait stack-rollback-complete", "stack-name starting-token max-items"},
    {"wait stack-update-complete", "stack-name starting-token max-items"},
    {"wait type-registration-complete", "registration-token"},
};

// Values belong to the command, not to the option name, so an entry can't be filled in from
// another that looks alike: modify-fleet takes
// excess-capacity-termination-policy=no-termination|termination, while modify-spot-fleet-request
// takes noTermination|default. The same goes for key-type in create-key-pair and
// get-instance-tpm-ek-pub. Names differ too, with filter in describe-nat-gateways but filters in
// describe-subnets. Opposed switches are two separate ? options, as with egress? and ingress?. A
// waiter is one entry whose name holds a space, and its options follow the command it polls: wait
// vpc-available has the same string as describe-vpcs.
constexpr ApiCommand kEc2Commands[] = {
    {"accept-address-transfer", "address tag-specifications dry-run!"},
    {"accept-capacity-reservation-billing-ownership", "dry-run! capacity-reservation-id"},
    {"accept-reserved-instances-exchange-quote",
     "dry-run! reserved-instance-ids target-configurations"},
    {"accept-transit-gateway-client-vpn-attachment", "transit-gateway-attachment-id dry-run!"},
    {"accept-transit-gateway-multicast-domain-associations",
     "transit-gateway-multicast-domain-id transit-gateway-attachment-id subnet-ids dry-run!"},
    {"accept-transit-gateway-peering-attachment", "transit-gateway-attachment-id dry-run!"},
    {"accept-transit-gateway-vpc-attachment", "transit-gateway-attachment-id dry-run!"},
    {"accept-vpc-endpoint-connections", "dry-run! service-id vpc-endpoint-ids"},
    {"accept-vpc-peering-connection", "dry-run! vpc-peering-connection-id"},
    {"advertise-byoip-cidr", "cidr asn dry-run! network-border-group"},
    {"allocate-address",
     "domain=vpc|standard address public-ipv4-pool network-border-group customer-owned-ipv4-pool "
     "tag-specifications ipam-pool-id dry-run!"},
    {"allocate-hosts",
     "instance-family tag-specifications host-recovery=on|off outpost-arn host-maintenance=on|off "
     "asset-ids availability-zone-id auto-placement=on|off client-token instance-type quantity "
     "availability-zone"},
    {"allocate-ipam-pool-cidr",
     "dry-run! ipam-pool-id cidr netmask-length client-token description preview-next-cidr! "
     "allowed-cidrs disallowed-cidrs tag-specifications"},
    {"apply-security-groups-to-client-vpn-target-network",
     "client-vpn-endpoint-id vpc-id security-group-ids dry-run!"},
    {"assign-ipv6-addresses",
     "ipv6-prefix-count ipv6-prefixes network-interface-id ipv6-addresses ipv6-address-count"},
    {"assign-private-ip-addresses",
     "ipv4-prefixes ipv4-prefix-count network-interface-id private-ip-addresses "
     "secondary-private-ip-address-count allow-reassignment!"},
    {"assign-private-nat-gateway-address",
     "nat-gateway-id private-ip-addresses private-ip-address-count dry-run!"},
    {"associate-address",
     "allocation-id instance-id public-ip dry-run! network-interface-id private-ip-address "
     "allow-reassociation!"},
    {"associate-capacity-reservation-billing-owner",
     "dry-run! capacity-reservation-id unused-reservation-billing-owner-id"},
    {"associate-client-vpn-target-network",
     "client-vpn-endpoint-id subnet-id client-token dry-run! availability-zone "
     "availability-zone-id"},
    {"associate-dhcp-options", "dhcp-options-id vpc-id dry-run!"},
    {"associate-enclave-certificate-iam-role", "certificate-arn role-arn dry-run!"},
    {"associate-iam-instance-profile", "iam-instance-profile instance-id"},
    {"associate-instance-event-window", "dry-run! instance-event-window-id association-target"},
    {"associate-ipam-byoasn", "dry-run! asn cidr"},
    {"associate-ipam-resource-discovery",
     "dry-run! ipam-id ipam-resource-discovery-id tag-specifications client-token"},
    {"associate-nat-gateway-address",
     "nat-gateway-id allocation-ids private-ip-addresses dry-run! availability-zone "
     "availability-zone-id"},
    {"associate-route-server", "route-server-id vpc-id dry-run!"},
    {"associate-route-table", "gateway-id public-ipv4-pool dry-run! subnet-id route-table-id"},
    {"associate-security-group-vpc", "group-id vpc-id dry-run!"},
    {"associate-subnet-cidr-block",
     "ipv6-ipam-pool-id ipv6-netmask-length subnet-id ipv6-cidr-block"},
    {"associate-transit-gateway-multicast-domain",
     "transit-gateway-multicast-domain-id transit-gateway-attachment-id subnet-ids dry-run!"},
    {"associate-transit-gateway-policy-table",
     "transit-gateway-policy-table-id transit-gateway-attachment-id dry-run!"},
    {"associate-transit-gateway-route-table",
     "transit-gateway-route-table-id transit-gateway-attachment-id dry-run!"},
    {"associate-trunk-interface",
     "branch-interface-id trunk-interface-id vlan-id gre-key client-token dry-run!"},
    {"associate-vpc-cidr-block",
     "cidr-block ipv6-cidr-block-network-border-group ipv6-pool ipv6-cidr-block ipv4-ipam-pool-id "
     "ipv4-netmask-length ipv6-ipam-pool-id ipv6-netmask-length vpc-id "
     "amazon-provided-ipv6-cidr-block!"},
    {"attach-classic-link-vpc", "dry-run! instance-id vpc-id groups"},
    {"attach-internet-gateway", "dry-run! internet-gateway-id vpc-id"},
    {"attach-network-interface",
     "network-card-index ena-srd-specification ena-queue-count dry-run! network-interface-id "
     "instance-id device-index"},
    {"attach-verified-access-trust-provider",
     "verified-access-instance-id verified-access-trust-provider-id client-token dry-run!"},
    {"attach-volume", "device instance-id volume-id ebs-card-index dry-run!"},
    {"attach-vpn-gateway", "vpc-id vpn-gateway-id dry-run!"},
    {"authorize-client-vpn-ingress",
     "client-vpn-endpoint-id target-network-cidr access-group-id authorize-all-groups! description "
     "client-token dry-run!"},
    {"authorize-security-group-egress",
     "tag-specifications dry-run! group-id ip-permissions protocol port cidr source-group "
     "group-owner"},
    {"authorize-security-group-ingress",
     "group-id group-name ip-permissions tag-specifications dry-run! protocol port cidr "
     "source-group group-owner"},
    {"bundle-instance", "instance-id storage dry-run! bucket prefix owner-akid owner-sak policy"},
    {"cancel-bundle-task", "bundle-id dry-run!"},
    {"cancel-capacity-reservation", "capacity-reservation-id dry-run!"},
    {"cancel-capacity-reservation-fleets", "dry-run! capacity-reservation-fleet-ids"},
    {"cancel-conversion-task", "dry-run! conversion-task-id reason-message"},
    {"cancel-declarative-policies-report", "dry-run! report-id"},
    {"cancel-export-task", "export-task-id"},
    {"cancel-image-launch-permission", "image-id dry-run!"},
    {"cancel-import-task", "cancel-reason dry-run! import-task-id"},
    {"cancel-reserved-instances-listing", "reserved-instances-listing-id"},
    {"cancel-spot-fleet-requests", "dry-run! spot-fleet-request-ids terminate-instances!"},
    {"cancel-spot-instance-requests", "dry-run! spot-instance-request-ids"},
    {"confirm-product-instance", "instance-id product-code dry-run!"},
    {"copy-fpga-image",
     "dry-run! source-fpga-image-id description name source-region client-token"},
    {"copy-image",
     "client-token description encrypted! kms-key-id name source-image-id source-region "
     "destination-outpost-arn copy-image-tags! tag-specifications "
     "snapshot-copy-completion-duration-minutes destination-availability-zone "
     "destination-availability-zone-id dry-run!"},
    {"copy-snapshot",
     "description destination-outpost-arn destination-region encrypted! kms-key-id presigned-url "
     "source-region source-snapshot-id tag-specifications completion-duration-minutes "
     "destination-availability-zone dry-run!"},
    {"copy-volumes",
     "source-volume-id iops size volume-type=standard|io1|io2|gp2|sc1|st1|gp3 dry-run! "
     "tag-specifications multi-attach-enabled! throughput client-token"},
    {"create-capacity-manager-data-export",
     "s3-bucket-name s3-bucket-prefix schedule=hourly output-format=csv|parquet client-token "
     "dry-run! tag-specifications"},
    {"create-capacity-reservation",
     "client-token instance-type instance-platform availability-zone availability-zone-id "
     "tenancy=default|dedicated instance-count ebs-optimized! ephemeral-storage! end-date "
     "end-date-type=unlimited|limited instance-match-criteria=open|targeted tag-specifications "
     "dry-run! outpost-arn placement-group-arn start-date commitment-duration "
     "delivery-preference=fixed|incremental"},
    {"create-capacity-reservation-by-splitting",
     "dry-run! client-token source-capacity-reservation-id instance-count tag-specifications"},
    {"create-capacity-reservation-fleet",
     "allocation-strategy client-token instance-type-specifications tenancy=default "
     "total-target-capacity end-date instance-match-criteria=open tag-specifications dry-run!"},
    {"create-carrier-gateway", "vpc-id tag-specifications dry-run! client-token"},
    {"create-client-vpn-endpoint",
     "client-cidr-block server-certificate-arn authentication-options connection-log-options "
     "dns-servers transport-protocol=tcp|udp vpn-port description split-tunnel! dry-run! "
     "client-token tag-specifications security-group-ids vpc-id "
     "self-service-portal=enabled|disabled client-connect-options session-timeout-hours "
     "client-login-banner-options client-route-enforcement-options disconnect-on-session-timeout! "
     "endpoint-ip-address-type=ipv4|ipv6|dual-stack traffic-ip-address-type=ipv4|ipv6|dual-stack "
     "transit-gateway-configuration"},
    {"create-client-vpn-route",
     "client-vpn-endpoint-id destination-cidr-block target-vpc-subnet-id description client-token "
     "dry-run!"},
    {"create-coip-cidr", "cidr coip-pool-id dry-run!"},
    {"create-coip-pool", "local-gateway-route-table-id tag-specifications dry-run!"},
    {"create-customer-gateway",
     "bgp-asn public-ip certificate-arn type=ipsec.1 tag-specifications device-name ip-address "
     "bgp-asn-extended dry-run!"},
    {"create-default-subnet", "availability-zone dry-run! ipv6-native! availability-zone-id"},
    {"create-default-vpc", "dry-run!"},
    {"create-delegate-mac-volume-ownership-task",
     "client-token dry-run! instance-id mac-credentials tag-specifications"},
    {"create-dhcp-options", "dhcp-configurations tag-specifications dry-run!"},
    {"create-egress-only-internet-gateway", "client-token dry-run! vpc-id tag-specifications"},
    {"create-fleet",
     "dry-run! client-token spot-options on-demand-options reserved-capacity-options "
     "excess-capacity-termination-policy=no-termination|termination launch-template-configs "
     "target-capacity-specification terminate-instances-with-expiration! "
     "type=request|maintain|instant valid-from valid-until replace-unhealthy-instances! "
     "tag-specifications context"},
    {"create-flow-logs",
     "dry-run! client-token deliver-logs-permission-arn deliver-cross-account-role log-group-name "
     "resource-ids "
     "resource-type=VPC|Subnet|NetworkInterface|TransitGateway|TransitGatewayAttachment|"
     "RegionalNatGateway traffic-type=ACCEPT|REJECT|ALL "
     "log-destination-type=cloud-watch-logs|s3|kinesis-data-firehose log-destination log-format "
     "tag-specifications max-aggregation-interval destination-options"},
    {"create-fpga-image",
     "dry-run! input-storage-location logs-storage-location description name client-token "
     "tag-specifications"},
    {"create-image",
     "tag-specifications snapshot-location=regional|local dry-run! instance-id name description "
     "block-device-mappings reboot!"},
    {"create-image-usage-report",
     "image-id dry-run! resource-types account-ids client-token tag-specifications"},
    {"create-instance-connect-endpoint",
     "dry-run! subnet-id security-group-ids preserve-client-ip! client-token tag-specifications "
     "ip-address-type=ipv4|dualstack|ipv6"},
    {"create-instance-event-window",
     "dry-run! name time-ranges cron-expression tag-specifications"},
    {"create-instance-export-task",
     "tag-specifications description instance-id target-environment=citrix|vmware|microsoft "
     "export-to-s3-task"},
    {"create-internet-gateway", "tag-specifications dry-run!"},
    {"create-interruptible-capacity-reservation-allocation",
     "capacity-reservation-id instance-count client-token dry-run! tag-specifications"},
    {"create-ipam",
     "dry-run! description operating-regions tag-specifications client-token tier=free|advanced "
     "enable-private-gua! metered-account=ipam-owner|resource-owner"},
    {"create-ipam-external-resource-verification-token",
     "dry-run! ipam-id tag-specifications client-token"},
    {"create-ipam-policy", "dry-run! tag-specifications client-token ipam-id"},
    {"create-ipam-pool",
     "dry-run! ipam-scope-id locale source-ipam-pool-id description address-family=ipv4|ipv6 "
     "auto-import! publicly-advertisable! allocation-min-netmask-length "
     "allocation-max-netmask-length allocation-default-netmask-length allocation-resource-tags "
     "tag-specifications client-token aws-service=ec2|global-services "
     "public-ip-source=amazon|byoip source-resource"},
    {"create-ipam-prefix-list-resolver",
     "dry-run! ipam-id description address-family=ipv4|ipv6 rules tag-specifications client-token"},
    {"create-ipam-prefix-list-resolver-target",
     "dry-run! ipam-prefix-list-resolver-id prefix-list-id prefix-list-region desired-version "
     "track-latest-version! tag-specifications client-token"},
    {"create-ipam-resource-discovery",
     "dry-run! description operating-regions tag-specifications client-token"},
    {"create-ipam-scope",
     "dry-run! ipam-id description tag-specifications client-token "
     "external-authority-configuration"},
    {"create-key-pair",
     "key-name key-type=rsa|ed25519 tag-specifications key-format=pem|ppk dry-run!"},
    {"create-launch-template",
     "dry-run! client-token launch-template-name version-description launch-template-data operator "
     "tag-specifications"},
    {"create-launch-template-version",
     "dry-run! client-token launch-template-id launch-template-name source-version "
     "version-description launch-template-data resolve-alias!"},
    {"create-local-gateway-route",
     "destination-cidr-block local-gateway-route-table-id local-gateway-virtual-interface-group-id "
     "dry-run! network-interface-id destination-prefix-list-id"},
    {"create-local-gateway-route-table",
     "local-gateway-id mode=direct-vpc-routing|coip tag-specifications dry-run!"},
    {"create-local-gateway-route-table-virtual-interface-group-association",
     "local-gateway-route-table-id local-gateway-virtual-interface-group-id tag-specifications "
     "dry-run!"},
    {"create-local-gateway-route-table-vpc-association",
     "local-gateway-route-table-id vpc-id tag-specifications dry-run!"},
    {"create-local-gateway-virtual-interface",
     "local-gateway-virtual-interface-group-id outpost-lag-id vlan local-address peer-address "
     "peer-bgp-asn tag-specifications dry-run! peer-bgp-asn-extended"},
    {"create-local-gateway-virtual-interface-group",
     "local-gateway-id local-bgp-asn local-bgp-asn-extended tag-specifications dry-run!"},
    {"create-mac-system-integrity-protection-modification-task",
     "client-token dry-run! instance-id mac-credentials "
     "mac-system-integrity-protection-configuration "
     "mac-system-integrity-protection-status=enabled|disabled tag-specifications"},
    {"create-managed-prefix-list",
     "dry-run! prefix-list-name entries max-entries tag-specifications address-family "
     "client-token"},
    {"create-nat-gateway",
     "availability-mode=zonal|regional allocation-id client-token dry-run! subnet-id vpc-id "
     "availability-zone-addresses tag-specifications connectivity-type=private|public "
     "private-ip-address secondary-allocation-ids secondary-private-ip-addresses "
     "secondary-private-ip-address-count"},
    {"create-network-acl", "tag-specifications client-token dry-run! vpc-id"},
    {"create-network-acl-entry",
     "dry-run! network-acl-id rule-number protocol rule-action=allow|deny egress? cidr-block "
     "ipv6-cidr-block icmp-type-code port-range ingress?"},
    {"create-network-insights-access-scope",
     "match-paths exclude-paths client-token tag-specifications dry-run!"},
    {"create-network-insights-path",
     "source-ip destination-ip source destination protocol=tcp|udp destination-port "
     "tag-specifications dry-run! client-token filter-at-source filter-at-destination"},
    {"create-network-interface",
     "ipv4-prefixes ipv4-prefix-count ipv6-prefixes ipv6-prefix-count "
     "interface-type=efa|efa-only|branch|trunk tag-specifications client-token "
     "enable-primary-ipv6! connection-tracking-specification operator subnet-id description "
     "private-ip-address groups private-ip-addresses secondary-private-ip-address-count "
     "ipv6-addresses ipv6-address-count dry-run!"},
    {"create-network-interface-permission",
     "network-interface-id aws-account-id aws-service permission=INSTANCE-ATTACH|EIP-ASSOCIATE "
     "dry-run!"},
    {"create-placement-group",
     "partition-count tag-specifications spread-level=host|rack linked-group-id operator dry-run! "
     "group-name strategy=cluster|spread|partition"},
    {"create-public-ipv4-pool", "dry-run! tag-specifications network-border-group"},
    {"create-replace-root-volume-task",
     "instance-id snapshot-id client-token dry-run! tag-specifications image-id "
     "delete-replaced-root-volume! volume-initialization-rate"},
    {"create-reserved-instances-listing",
     "reserved-instances-id instance-count price-schedules client-token"},
    {"create-restore-image-task", "bucket object-key name tag-specifications dry-run!"},
    {"create-route",
     "destination-prefix-list-id vpc-endpoint-id transit-gateway-id local-gateway-id "
     "carrier-gateway-id core-network-arn odb-network-arn dry-run! route-table-id "
     "destination-cidr-block gateway-id destination-ipv6-cidr-block "
     "egress-only-internet-gateway-id instance-id network-interface-id vpc-peering-connection-id "
     "nat-gateway-id"},
    {"create-route-server",
     "amazon-side-asn client-token dry-run! persist-routes=enable|disable|reset "
     "persist-routes-duration sns-notifications-enabled! tag-specifications"},
    {"create-route-server-endpoint",
     "route-server-id subnet-id client-token dry-run! tag-specifications"},
    {"create-route-server-peer",
     "route-server-endpoint-id peer-address bgp-options dry-run! tag-specifications"},
    {"create-route-table", "tag-specifications client-token dry-run! vpc-id"},
    {"create-secondary-network",
     "client-token dry-run! ipv4-cidr-block network-type=rdma tag-specifications"},
    {"create-secondary-subnet",
     "client-token availability-zone availability-zone-id dry-run! ipv4-cidr-block "
     "secondary-network-id tag-specifications"},
    {"create-security-group", "description group-name vpc-id tag-specifications dry-run!"},
    {"create-snapshot",
     "description outpost-arn volume-id tag-specifications location=regional|local dry-run!"},
    {"create-snapshots",
     "description instance-specification outpost-arn tag-specifications dry-run! "
     "copy-tags-from-source=volume location=regional|local"},
    {"create-spot-datafeed-subscription", "dry-run! bucket prefix"},
    {"create-store-image-task", "image-id bucket s3-object-tags dry-run!"},
    {"create-subnet",
     "tag-specifications availability-zone availability-zone-id cidr-block ipv6-cidr-block "
     "outpost-arn vpc-id ipv6-native! ipv4-ipam-pool-id ipv4-netmask-length ipv6-ipam-pool-id "
     "ipv6-netmask-length dry-run!"},
    {"create-subnet-cidr-reservation",
     "subnet-id cidr reservation-type=prefix|explicit description dry-run! tag-specifications"},
    {"create-tags", "dry-run! resources tags"},
    {"create-traffic-mirror-filter", "description tag-specifications dry-run! client-token"},
    {"create-traffic-mirror-filter-rule",
     "traffic-mirror-filter-id traffic-direction=ingress|egress rule-number "
     "rule-action=accept|reject destination-port-range source-port-range protocol "
     "destination-cidr-block source-cidr-block description dry-run! client-token "
     "tag-specifications"},
    {"create-traffic-mirror-session",
     "network-interface-id traffic-mirror-target-id traffic-mirror-filter-id packet-length "
     "session-number virtual-network-id description tag-specifications dry-run! client-token"},
    {"create-traffic-mirror-target",
     "network-interface-id network-load-balancer-arn description tag-specifications dry-run! "
     "client-token gateway-load-balancer-endpoint-id"},
    {"create-transit-gateway", "description options tag-specifications dry-run!"},
    {"create-transit-gateway-connect",
     "transport-transit-gateway-attachment-id options tag-specifications dry-run!"},
    {"create-transit-gateway-connect-peer",
     "transit-gateway-attachment-id transit-gateway-address peer-address bgp-options "
     "inside-cidr-blocks tag-specifications dry-run!"},
    {"create-transit-gateway-metering-policy",
     "transit-gateway-id middlebox-attachment-ids tag-specifications dry-run!"},
    {"create-transit-gateway-metering-policy-entry",
     "transit-gateway-metering-policy-id policy-rule-number source-transit-gateway-attachment-id "
     "source-transit-gateway-attachment-type=vpc|vpn|vpn-concentrator|direct-connect-gateway|"
     "connect|peering|tgw-peering|network-function|client-vpn source-cidr-block source-port-range "
     "destination-transit-gateway-attachment-id "
     "destination-transit-gateway-attachment-type=vpc|vpn|vpn-concentrator|direct-connect-gateway|"
     "connect|peering|tgw-peering|network-function|client-vpn destination-cidr-block "
     "destination-port-range protocol "
     "metered-account=source-attachment-owner|destination-attachment-owner|transit-gateway-owner "
     "dry-run!"},
    {"create-transit-gateway-multicast-domain",
     "transit-gateway-id options tag-specifications dry-run!"},
    {"create-transit-gateway-peering-attachment",
     "transit-gateway-id peer-transit-gateway-id peer-account-id peer-region options "
     "tag-specifications dry-run!"},
    {"create-transit-gateway-policy-table", "transit-gateway-id tag-specifications dry-run!"},
    {"create-transit-gateway-prefix-list-reference",
     "transit-gateway-route-table-id prefix-list-id transit-gateway-attachment-id blackhole! "
     "dry-run!"},
    {"create-transit-gateway-route",
     "destination-cidr-block transit-gateway-route-table-id transit-gateway-attachment-id "
     "blackhole! dry-run!"},
    {"create-transit-gateway-route-table", "transit-gateway-id tag-specifications dry-run!"},
    {"create-transit-gateway-route-table-announcement",
     "transit-gateway-route-table-id peering-attachment-id tag-specifications dry-run!"},
    {"create-transit-gateway-vpc-attachment",
     "transit-gateway-id vpc-id subnet-ids options tag-specifications dry-run!"},
    {"create-verified-access-endpoint",
     "verified-access-group-id endpoint-type=load-balancer|network-interface|rds|cidr "
     "attachment-type=vpc domain-certificate-arn application-domain endpoint-domain-prefix "
     "security-group-ids load-balancer-options network-interface-options description "
     "policy-document tag-specifications client-token dry-run! sse-specification rds-options "
     "cidr-options"},
    {"create-verified-access-group",
     "verified-access-instance-id description policy-document tag-specifications client-token "
     "dry-run! sse-specification"},
    {"create-verified-access-instance",
     "description tag-specifications client-token dry-run! fips-enabled! "
     "cidr-endpoints-custom-sub-domain"},
    {"create-verified-access-trust-provider",
     "trust-provider-type=user|device user-trust-provider-type=iam-identity-center|oidc "
     "device-trust-provider-type=jamf|crowdstrike|jumpcloud oidc-options device-options "
     "policy-reference-name description tag-specifications client-token dry-run! sse-specification "
     "native-application-oidc-options"},
    {"create-volume",
     "availability-zone availability-zone-id encrypted! iops kms-key-id outpost-arn size "
     "snapshot-id volume-type=standard|io1|io2|gp2|sc1|st1|gp3 tag-specifications "
     "multi-attach-enabled! throughput client-token volume-initialization-rate operator dry-run!"},
    {"create-vpc",
     "cidr-block ipv6-pool ipv6-cidr-block ipv4-ipam-pool-id ipv4-netmask-length ipv6-ipam-pool-id "
     "ipv6-netmask-length ipv6-cidr-block-network-border-group vpc-encryption-control "
     "tag-specifications dry-run! instance-tenancy=default|dedicated|host "
     "amazon-provided-ipv6-cidr-block!"},
    {"create-vpc-block-public-access-exclusion",
     "dry-run! subnet-id vpc-id internet-gateway-exclusion-mode=allow-bidirectional|allow-egress "
     "tag-specifications"},
    {"create-vpc-encryption-control", "dry-run! vpc-id tag-specifications"},
    {"create-vpc-endpoint",
     "dry-run! vpc-endpoint-type=Interface|Gateway|GatewayLoadBalancer|Resource|ServiceNetwork "
     "vpc-id service-name policy-document route-table-ids subnet-ids security-group-ids "
     "ip-address-type=ipv4|dualstack|ipv6 dns-options client-token private-dns-enabled! "
     "tag-specifications subnet-configurations service-network-arn resource-configuration-arn "
     "service-region"},
    {"create-vpc-endpoint-connection-notification",
     "dry-run! service-id vpc-endpoint-id connection-notification-arn connection-events "
     "client-token"},
    {"create-vpc-endpoint-service-configuration",
     "dry-run! acceptance-required! private-dns-name network-load-balancer-arns "
     "gateway-load-balancer-arns supported-ip-address-types supported-regions client-token "
     "tag-specifications"},
    {"create-vpc-peering-connection",
     "peer-region tag-specifications dry-run! vpc-id peer-vpc-id peer-owner-id"},
    {"create-vpn-concentrator", "type=ipsec.1 transit-gateway-id tag-specifications dry-run!"},
    {"create-vpn-connection",
     "customer-gateway-id type vpn-gateway-id transit-gateway-id vpn-concentrator-id "
     "tag-specifications pre-shared-key-storage dry-run! options"},
    {"create-vpn-connection-route", "destination-cidr-block vpn-connection-id"},
    {"create-vpn-gateway",
     "availability-zone type=ipsec.1 tag-specifications amazon-side-asn dry-run!"},
    {"delete-capacity-manager-data-export", "capacity-manager-data-export-id dry-run!"},
    {"delete-carrier-gateway", "carrier-gateway-id dry-run!"},
    {"delete-client-vpn-endpoint", "client-vpn-endpoint-id dry-run!"},
    {"delete-client-vpn-route",
     "client-vpn-endpoint-id target-vpc-subnet-id destination-cidr-block dry-run!"},
    {"delete-coip-cidr", "cidr coip-pool-id dry-run!"},
    {"delete-coip-pool", "coip-pool-id dry-run!"},
    {"delete-customer-gateway", "customer-gateway-id dry-run!"},
    {"delete-dhcp-options", "dhcp-options-id dry-run!"},
    {"delete-egress-only-internet-gateway", "dry-run! egress-only-internet-gateway-id"},
    {"delete-fleets", "dry-run! fleet-ids terminate-instances!"},
    {"delete-flow-logs", "dry-run! flow-log-ids"},
    {"delete-fpga-image", "dry-run! fpga-image-id"},
    {"delete-image-usage-report", "report-id dry-run!"},
    {"delete-instance-connect-endpoint", "dry-run! instance-connect-endpoint-id"},
    {"delete-instance-event-window", "dry-run! force-delete! instance-event-window-id"},
    {"delete-internet-gateway", "dry-run! internet-gateway-id"},
    {"delete-ipam", "dry-run! ipam-id cascade!"},
    {"delete-ipam-external-resource-verification-token",
     "dry-run! ipam-external-resource-verification-token-id"},
    {"delete-ipam-policy", "dry-run! ipam-policy-id"},
    {"delete-ipam-pool", "dry-run! ipam-pool-id cascade!"},
    {"delete-ipam-prefix-list-resolver", "dry-run! ipam-prefix-list-resolver-id"},
    {"delete-ipam-prefix-list-resolver-target", "dry-run! ipam-prefix-list-resolver-target-id"},
    {"delete-ipam-resource-discovery", "dry-run! ipam-resource-discovery-id"},
    {"delete-ipam-scope", "dry-run! ipam-scope-id"},
    {"delete-key-pair", "key-name key-pair-id dry-run!"},
    {"delete-launch-template", "dry-run! launch-template-id launch-template-name"},
    {"delete-launch-template-versions",
     "dry-run! launch-template-id launch-template-name versions"},
    {"delete-local-gateway-route",
     "destination-cidr-block local-gateway-route-table-id dry-run! destination-prefix-list-id"},
    {"delete-local-gateway-route-table", "local-gateway-route-table-id dry-run!"},
    {"delete-local-gateway-route-table-virtual-interface-group-association",
     "local-gateway-route-table-virtual-interface-group-association-id dry-run!"},
    {"delete-local-gateway-route-table-vpc-association",
     "local-gateway-route-table-vpc-association-id dry-run!"},
    {"delete-local-gateway-virtual-interface", "local-gateway-virtual-interface-id dry-run!"},
    {"delete-local-gateway-virtual-interface-group",
     "local-gateway-virtual-interface-group-id dry-run!"},
    {"delete-managed-prefix-list", "dry-run! prefix-list-id"},
    {"delete-nat-gateway", "dry-run! nat-gateway-id"},
    {"delete-network-acl", "dry-run! network-acl-id"},
    {"delete-network-acl-entry", "dry-run! network-acl-id rule-number egress? ingress?"},
    {"delete-network-insights-access-scope", "dry-run! network-insights-access-scope-id"},
    {"delete-network-insights-access-scope-analysis",
     "network-insights-access-scope-analysis-id dry-run!"},
    {"delete-network-insights-analysis", "dry-run! network-insights-analysis-id"},
    {"delete-network-insights-path", "dry-run! network-insights-path-id"},
    {"delete-network-interface", "dry-run! network-interface-id"},
    {"delete-network-interface-permission", "network-interface-permission-id force! dry-run!"},
    {"delete-placement-group", "dry-run! group-name"},
    {"delete-public-ipv4-pool", "dry-run! pool-id network-border-group"},
    {"delete-queued-reserved-instances", "dry-run! reserved-instances-ids"},
    {"delete-route",
     "destination-prefix-list-id dry-run! route-table-id destination-cidr-block "
     "destination-ipv6-cidr-block"},
    {"delete-route-server", "route-server-id dry-run!"},
    {"delete-route-server-endpoint", "route-server-endpoint-id dry-run!"},
    {"delete-route-server-peer", "route-server-peer-id dry-run!"},
    {"delete-route-table", "dry-run! route-table-id"},
    {"delete-secondary-network", "client-token dry-run! secondary-network-id"},
    {"delete-secondary-subnet", "client-token dry-run! secondary-subnet-id"},
    {"delete-security-group", "group-id group-name dry-run!"},
    {"delete-snapshot", "snapshot-id dry-run!"},
    {"delete-spot-datafeed-subscription", "dry-run!"},
    {"delete-subnet", "subnet-id dry-run!"},
    {"delete-subnet-cidr-reservation", "subnet-cidr-reservation-id dry-run!"},
    {"delete-tags", "dry-run! resources tags"},
    {"delete-traffic-mirror-filter", "traffic-mirror-filter-id dry-run!"},
    {"delete-traffic-mirror-filter-rule", "traffic-mirror-filter-rule-id dry-run!"},
    {"delete-traffic-mirror-session", "traffic-mirror-session-id dry-run!"},
    {"delete-traffic-mirror-target", "traffic-mirror-target-id dry-run!"},
    {"delete-transit-gateway", "transit-gateway-id dry-run!"},
    {"delete-transit-gateway-client-vpn-attachment", "transit-gateway-attachment-id dry-run!"},
    {"delete-transit-gateway-connect", "transit-gateway-attachment-id dry-run!"},
    {"delete-transit-gateway-connect-peer", "transit-gateway-connect-peer-id dry-run!"},
    {"delete-transit-gateway-metering-policy", "transit-gateway-metering-policy-id dry-run!"},
    {"delete-transit-gateway-metering-policy-entry",
     "transit-gateway-metering-policy-id policy-rule-number dry-run!"},
    {"delete-transit-gateway-multicast-domain", "transit-gateway-multicast-domain-id dry-run!"},
    {"delete-transit-gateway-peering-attachment", "transit-gateway-attachment-id dry-run!"},
    {"delete-transit-gateway-policy-table", "transit-gateway-policy-table-id dry-run!"},
    {"delete-transit-gateway-prefix-list-reference",
     "transit-gateway-route-table-id prefix-list-id dry-run!"},
    {"delete-transit-gateway-route",
     "transit-gateway-route-table-id destination-cidr-block dry-run!"},
    {"delete-transit-gateway-route-table", "transit-gateway-route-table-id dry-run!"},
    {"delete-transit-gateway-route-table-announcement",
     "transit-gateway-route-table-announcement-id dry-run!"},
    {"delete-transit-gateway-vpc-attachment", "transit-gateway-attachment-id dry-run!"},
    {"delete-verified-access-endpoint", "verified-access-endpoint-id client-token dry-run!"},
    {"delete-verified-access-group", "verified-access-group-id client-token dry-run!"},
    {"delete-verified-access-instance", "verified-access-instance-id dry-run! client-token"},
    {"delete-verified-access-trust-provider",
     "verified-access-trust-provider-id dry-run! client-token"},
    {"delete-volume", "volume-id dry-run!"},
    {"delete-vpc", "vpc-id dry-run!"},
    {"delete-vpc-block-public-access-exclusion", "dry-run! exclusion-id"},
    {"delete-vpc-encryption-control", "dry-run! vpc-encryption-control-id"},
    {"delete-vpc-endpoint-connection-notifications", "dry-run! connection-notification-ids"},
    {"delete-vpc-endpoint-service-configurations", "dry-run! service-ids"},
    {"delete-vpc-endpoints", "dry-run! vpc-endpoint-ids"},
    {"delete-vpc-peering-connection", "dry-run! vpc-peering-connection-id"},
    {"delete-vpn-concentrator", "vpn-concentrator-id dry-run!"},
    {"delete-vpn-connection", "vpn-connection-id dry-run!"},
    {"delete-vpn-connection-route", "destination-cidr-block vpn-connection-id"},
    {"delete-vpn-gateway", "vpn-gateway-id dry-run!"},
    {"deprovision-byoip-cidr", "cidr dry-run!"},
    {"deprovision-ipam-byoasn", "dry-run! ipam-id asn"},
    {"deprovision-ipam-pool-cidr", "dry-run! ipam-pool-id cidr"},
    {"deprovision-public-ipv4-pool-cidr", "dry-run! pool-id cidr"},
    {"deregister-image", "image-id delete-associated-snapshots! dry-run!"},
    {"deregister-instance-event-notification-attributes", "dry-run! instance-tag-attribute"},
    {"deregister-transit-gateway-multicast-group-members",
     "transit-gateway-multicast-domain-id group-ip-address network-interface-ids dry-run!"},
    {"deregister-transit-gateway-multicast-group-sources",
     "transit-gateway-multicast-domain-id group-ip-address network-interface-ids dry-run!"},
    {"describe-account-attributes", "dry-run! attribute-names"},
    {"describe-address-transfers", "allocation-ids dry-run! starting-token page-size max-items"},
    {"describe-addresses", "public-ips dry-run! filters allocation-ids"},
    {"describe-addresses-attribute",
     "allocation-ids attribute=domain-name dry-run! starting-token page-size max-items"},
    {"describe-aggregate-id-format", "dry-run!"},
    {"describe-availability-zones", "zone-names zone-ids all-availability-zones! dry-run! filters"},
    {"describe-aws-network-performance-metric-subscriptions",
     "filters dry-run! starting-token page-size max-items"},
    {"describe-bundle-tasks", "bundle-ids dry-run! filters"},
    {"describe-byoip-cidrs", "dry-run! starting-token page-size max-items"},
    {"describe-capacity-block-extension-history",
     "capacity-reservation-ids filters dry-run! starting-token page-size max-items"},
    {"describe-capacity-block-extension-offerings",
     "dry-run! capacity-block-extension-duration-hours capacity-reservation-id starting-token "
     "page-size max-items"},
    {"describe-capacity-block-offerings",
     "dry-run! instance-type instance-count start-date-range end-date-range "
     "capacity-duration-hours ultraserver-type ultraserver-count all-availability-zones! "
     "starting-token page-size max-items"},
    {"describe-capacity-block-status",
     "capacity-block-ids filters dry-run! starting-token page-size max-items"},
    {"describe-capacity-blocks",
     "capacity-block-ids filters dry-run! starting-token page-size max-items"},
    {"describe-capacity-manager-data-exports",
     "capacity-manager-data-export-ids dry-run! filters starting-token page-size max-items"},
    {"describe-capacity-reservation-billing-requests",
     "capacity-reservation-ids role=odcr-owner|unused-reservation-billing-owner filters dry-run! "
     "starting-token page-size max-items"},
    {"describe-capacity-reservation-fleets",
     "capacity-reservation-fleet-ids filters dry-run! starting-token page-size max-items"},
    {"describe-capacity-reservation-topology",
     "dry-run! next-token max-results capacity-reservation-ids filters"},
    {"describe-capacity-reservations",
     "capacity-reservation-ids filters dry-run! starting-token page-size max-items"},
    {"describe-carrier-gateways",
     "carrier-gateway-ids filters dry-run! starting-token page-size max-items"},
    {"describe-classic-link-instances",
     "dry-run! instance-ids filters starting-token page-size max-items"},
    {"describe-client-vpn-authorization-rules",
     "client-vpn-endpoint-id dry-run! filters starting-token page-size max-items"},
    {"describe-client-vpn-connections",
     "client-vpn-endpoint-id filters dry-run! starting-token page-size max-items"},
    {"describe-client-vpn-endpoints",
     "client-vpn-endpoint-ids filters dry-run! starting-token page-size max-items"},
    {"describe-client-vpn-routes",
     "client-vpn-endpoint-id filters dry-run! starting-token page-size max-items"},
    {"describe-client-vpn-target-networks",
     "client-vpn-endpoint-id association-ids filters dry-run! starting-token page-size max-items"},
    {"describe-coip-pools", "pool-ids filters dry-run! starting-token page-size max-items"},
    {"describe-conversion-tasks", "dry-run! conversion-task-ids"},
    {"describe-customer-gateways", "customer-gateway-ids filters dry-run!"},
    {"describe-declarative-policies-reports", "dry-run! next-token max-results report-ids"},
    {"describe-dhcp-options",
     "dhcp-options-ids dry-run! filters starting-token page-size max-items"},
    {"describe-egress-only-internet-gateways",
     "dry-run! egress-only-internet-gateway-ids filters starting-token page-size max-items"},
    {"describe-elastic-gpus", "elastic-gpu-ids dry-run! filters max-results next-token"},
    {"describe-export-image-tasks",
     "dry-run! filters export-image-task-ids starting-token page-size max-items"},
    {"describe-export-tasks", "filters export-task-ids"},
    {"describe-fast-launch-images",
     "image-ids filters dry-run! starting-token page-size max-items"},
    {"describe-fast-snapshot-restores", "filters dry-run! starting-token page-size max-items"},
    {"describe-fleet-history",
     "dry-run! event-type=instance-change|fleet-change|service-error max-results next-token "
     "fleet-id start-time"},
    {"describe-fleet-instances", "dry-run! max-results next-token fleet-id filters"},
    {"describe-fleets", "dry-run! fleet-ids filters starting-token page-size max-items"},
    {"describe-flow-logs", "dry-run! filter flow-log-ids starting-token page-size max-items"},
    {"describe-fpga-image-attribute",
     "dry-run! fpga-image-id attribute=description|name|loadPermission|productCodes"},
    {"describe-fpga-images",
     "dry-run! fpga-image-ids owners filters starting-token page-size max-items"},
    {"describe-host-reservation-offerings",
     "filter max-duration min-duration offering-id starting-token page-size max-items"},
    {"describe-host-reservations",
     "filter host-reservation-id-set starting-token page-size max-items"},
    {"describe-hosts", "host-ids filter starting-token page-size max-items"},
    {"describe-iam-instance-profile-associations",
     "association-ids filters starting-token page-size max-items"},
    {"describe-id-format", "resource"},
    {"describe-identity-id-format", "resource principal-arn"},
    {"describe-image-attribute",
     "attribute=description|kernel|ramdisk|launchPermission|productCodes|blockDeviceMapping|"
     "sriovNetSupport|bootMode|tpmSupport|uefiData|lastLaunchedTime|imdsSupport|"
     "deregistrationProtection image-id dry-run!"},
    {"describe-image-references",
     "image-ids include-all-resource-types! resource-types dry-run! starting-token page-size "
     "max-items"},
    {"describe-image-usage-report-entries",
     "image-ids report-ids filters dry-run! starting-token page-size max-items"},
    {"describe-image-usage-reports",
     "image-ids report-ids filters dry-run! starting-token page-size max-items"},
    {"describe-images",
     "executable-users image-ids owners include-deprecated! include-disabled! dry-run! filters "
     "starting-token page-size max-items"},
    {"describe-import-image-tasks",
     "dry-run! filters import-task-ids starting-token page-size max-items"},
    {"describe-import-snapshot-tasks",
     "dry-run! filters import-task-ids starting-token page-size max-items"},
    {"describe-instance-attribute",
     "dry-run! instance-id "
     "attribute=instanceType|kernel|ramdisk|userData|disableApiTermination|"
     "instanceInitiatedShutdownBehavior|rootDeviceName|blockDeviceMapping|productCodes|"
     "sourceDestCheck|groupSet|ebsOptimized|sriovNetSupport|enaSupport|enclaveOptions|"
     "disableApiStop"},
    {"describe-instance-connect-endpoints",
     "dry-run! filters instance-connect-endpoint-ids starting-token page-size max-items"},
    {"describe-instance-credit-specifications",
     "dry-run! filters instance-ids starting-token page-size max-items"},
    {"describe-instance-event-notification-attributes", "dry-run!"},
    {"describe-instance-event-windows",
     "dry-run! instance-event-window-ids filters starting-token page-size max-items"},
    {"describe-instance-image-metadata",
     "filters instance-ids dry-run! starting-token page-size max-items"},
    {"describe-instance-sql-ha-history-states",
     "instance-ids start-time end-time next-token max-results filters dry-run!"},
    {"describe-instance-sql-ha-states", "instance-ids next-token max-results filters dry-run!"},
    {"describe-instance-status",
     "instance-ids include-managed-resources! dry-run! filters include-all-instances! "
     "starting-token page-size max-items"},
    {"describe-instance-topology",
     "dry-run! instance-ids group-names filters starting-token page-size max-items"},
    {"describe-instance-type-offerings",
     "dry-run! location-type=region|availability-zone|availability-zone-id|outpost filters "
     "starting-token page-size max-items"},
    {"describe-instance-types",
     "dry-run! instance-types filters include-unsupported-in-region! starting-token page-size "
     "max-items"},
    {"describe-instances",
     "instance-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"describe-internet-gateways",
     "dry-run! internet-gateway-ids filters starting-token page-size max-items"},
    {"describe-ipam-byoasn", "dry-run! max-results next-token"},
    {"describe-ipam-external-resource-verification-tokens",
     "dry-run! filters next-token max-results ipam-external-resource-verification-token-ids"},
    {"describe-ipam-policies", "dry-run! filters max-results next-token ipam-policy-ids"},
    {"describe-ipam-pool-allocations",
     "dry-run! ipam-pool-allocation-ids filters starting-token page-size max-items"},
    {"describe-ipam-pools", "dry-run! filters ipam-pool-ids starting-token page-size max-items"},
    {"describe-ipam-prefix-list-resolver-targets",
     "dry-run! filters ipam-prefix-list-resolver-target-ids ipam-prefix-list-resolver-id "
     "starting-token page-size max-items"},
    {"describe-ipam-prefix-list-resolvers",
     "dry-run! filters ipam-prefix-list-resolver-ids starting-token page-size max-items"},
    {"describe-ipam-resource-discoveries",
     "dry-run! ipam-resource-discovery-ids filters starting-token page-size max-items"},
    {"describe-ipam-resource-discovery-associations",
     "dry-run! ipam-resource-discovery-association-ids filters starting-token page-size max-items"},
    {"describe-ipam-scopes", "dry-run! filters ipam-scope-ids starting-token page-size max-items"},
    {"describe-ipams", "dry-run! filters ipam-ids starting-token page-size max-items"},
    {"describe-ipv6-pools", "pool-ids dry-run! filters starting-token page-size max-items"},
    {"describe-key-pairs", "key-names key-pair-ids include-public-key! dry-run! filters"},
    {"describe-launch-template-versions",
     "dry-run! launch-template-id launch-template-name versions min-version max-version filters "
     "resolve-alias! include-managed-resources! starting-token page-size max-items"},
    {"describe-launch-templates",
     "dry-run! launch-template-ids launch-template-names filters include-managed-resources! "
     "starting-token page-size max-items"},
    {"describe-local-gateway-route-table-virtual-interface-group-associations",
     "local-gateway-route-table-virtual-interface-group-association-ids filters dry-run! "
     "starting-token page-size max-items"},
    {"describe-local-gateway-route-table-vpc-associations",
     "local-gateway-route-table-vpc-association-ids filters dry-run! starting-token page-size "
     "max-items"},
    {"describe-local-gateway-route-tables",
     "local-gateway-route-table-ids filters dry-run! starting-token page-size max-items"},
    {"describe-local-gateway-virtual-interface-groups",
     "local-gateway-virtual-interface-group-ids filters dry-run! starting-token page-size "
     "max-items"},
    {"describe-local-gateway-virtual-interfaces",
     "local-gateway-virtual-interface-ids filters dry-run! starting-token page-size max-items"},
    {"describe-local-gateways",
     "local-gateway-ids filters dry-run! starting-token page-size max-items"},
    {"describe-locked-snapshots", "filters max-results next-token snapshot-ids dry-run!"},
    {"describe-mac-hosts", "filters host-ids starting-token page-size max-items"},
    {"describe-mac-modification-tasks",
     "dry-run! filters mac-modification-task-ids starting-token page-size max-items"},
    {"describe-managed-prefix-lists",
     "dry-run! filters prefix-list-ids starting-token page-size max-items"},
    {"describe-moving-addresses", "dry-run! public-ips filters starting-token page-size max-items"},
    {"describe-nat-gateways", "dry-run! filter nat-gateway-ids starting-token page-size max-items"},
    {"describe-network-acls",
     "dry-run! network-acl-ids filters starting-token page-size max-items"},
    {"describe-network-insights-access-scope-analyses",
     "network-insights-access-scope-analysis-ids network-insights-access-scope-id "
     "analysis-start-time-begin analysis-start-time-end filters dry-run! starting-token page-size "
     "max-items"},
    {"describe-network-insights-access-scopes",
     "network-insights-access-scope-ids filters dry-run! starting-token page-size max-items"},
    {"describe-network-insights-analyses",
     "network-insights-analysis-ids network-insights-path-id analysis-start-time analysis-end-time "
     "filters dry-run! starting-token page-size max-items"},
    {"describe-network-insights-paths",
     "network-insights-path-ids filters dry-run! starting-token page-size max-items"},
    {"describe-network-interface-attribute",
     "dry-run! network-interface-id "
     "attribute=description|groupSet|sourceDestCheck|attachment|associatePublicIpAddress"},
    {"describe-network-interface-permissions",
     "network-interface-permission-ids filters starting-token page-size max-items"},
    {"describe-network-interfaces",
     "include-managed-resources! dry-run! network-interface-ids filters starting-token page-size "
     "max-items"},
    {"describe-outpost-lags", "outpost-lag-ids filters max-results next-token dry-run!"},
    {"describe-placement-groups", "group-ids dry-run! group-names filters"},
    {"describe-prefix-lists",
     "dry-run! filters prefix-list-ids starting-token page-size max-items"},
    {"describe-principal-id-format", "dry-run! resources starting-token page-size max-items"},
    {"describe-public-ipv4-pools", "pool-ids filters starting-token page-size max-items"},
    {"describe-regions", "region-names all-regions! dry-run! filters"},
    {"describe-replace-root-volume-tasks",
     "replace-root-volume-task-ids filters dry-run! starting-token page-size max-items"},
    {"describe-reserved-instances",
     "offering-class=standard|convertible reserved-instances-ids dry-run! filters offering-type"},
    {"describe-reserved-instances-listings",
     "reserved-instances-id reserved-instances-listing-id filters"},
    {"describe-reserved-instances-modifications",
     "reserved-instances-modification-ids filters starting-token max-items"},
    {"describe-reserved-instances-offerings",
     "availability-zone include-marketplace! instance-type max-duration max-instance-count "
     "min-duration offering-class=standard|convertible product-description "
     "reserved-instances-offering-ids availability-zone-id dry-run! filters "
     "instance-tenancy=default|dedicated|host offering-type starting-token page-size max-items"},
    {"describe-route-server-endpoints",
     "route-server-endpoint-ids filters dry-run! starting-token page-size max-items"},
    {"describe-route-server-peers",
     "route-server-peer-ids filters dry-run! starting-token page-size max-items"},
    {"describe-route-servers",
     "route-server-ids filters dry-run! starting-token page-size max-items"},
    {"describe-route-tables",
     "dry-run! route-table-ids filters starting-token page-size max-items"},
    {"describe-scheduled-instance-availability",
     "dry-run! filters first-slot-start-time-range max-slot-duration-in-hours "
     "min-slot-duration-in-hours recurrence starting-token page-size max-items"},
    {"describe-scheduled-instances",
     "dry-run! filters scheduled-instance-ids slot-start-time-range starting-token page-size "
     "max-items"},
    {"describe-secondary-interfaces",
     "dry-run! filters secondary-interface-ids starting-token page-size max-items"},
    {"describe-secondary-networks",
     "dry-run! filters secondary-network-ids starting-token page-size max-items"},
    {"describe-secondary-subnets",
     "dry-run! filters secondary-subnet-ids starting-token page-size max-items"},
    {"describe-security-group-references", "dry-run! group-id"},
    {"describe-security-group-rules",
     "filters security-group-rule-ids dry-run! starting-token page-size max-items"},
    {"describe-security-group-vpc-associations",
     "filters dry-run! starting-token page-size max-items"},
    {"describe-security-groups",
     "group-ids group-names dry-run! filters starting-token page-size max-items"},
    {"describe-service-link-virtual-interfaces",
     "service-link-virtual-interface-ids filters max-results next-token dry-run!"},
    {"describe-snapshot-attribute",
     "attribute=productCodes|createVolumePermission snapshot-id dry-run!"},
    {"describe-snapshot-tier-status", "filters dry-run! starting-token page-size max-items"},
    {"describe-snapshots",
     "owner-ids restorable-by-user-ids snapshot-ids dry-run! filters starting-token page-size "
     "max-items"},
    {"describe-spot-datafeed-subscription", "dry-run!"},
    {"describe-spot-fleet-instances",
     "dry-run! spot-fleet-request-id starting-token page-size max-items"},
    {"describe-spot-fleet-request-history",
     "dry-run! spot-fleet-request-id "
     "event-type=instanceChange|fleetRequestChange|error|information start-time next-token "
     "max-results"},
    {"describe-spot-fleet-requests",
     "dry-run! spot-fleet-request-ids starting-token page-size max-items"},
    {"describe-spot-instance-requests",
     "dry-run! spot-instance-request-ids filters starting-token page-size max-items"},
    {"describe-spot-price-history",
     "availability-zone-id dry-run! start-time end-time instance-types product-descriptions "
     "filters availability-zone starting-token page-size max-items"},
    {"describe-stale-security-groups", "dry-run! vpc-id starting-token page-size max-items"},
    {"describe-store-image-tasks", "image-ids dry-run! filters starting-token page-size max-items"},
    {"describe-subnets", "filters subnet-ids dry-run! starting-token page-size max-items"},
    {"describe-tags", "dry-run! filters starting-token page-size max-items"},
    {"describe-traffic-mirror-filter-rules",
     "traffic-mirror-filter-rule-ids traffic-mirror-filter-id dry-run! filters max-results "
     "next-token"},
    {"describe-traffic-mirror-filters",
     "traffic-mirror-filter-ids dry-run! filters starting-token page-size max-items"},
    {"describe-traffic-mirror-sessions",
     "traffic-mirror-session-ids dry-run! filters starting-token page-size max-items"},
    {"describe-traffic-mirror-targets",
     "traffic-mirror-target-ids dry-run! filters starting-token page-size max-items"},
    {"describe-transit-gateway-attachments",
     "transit-gateway-attachment-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateway-connect-peers",
     "transit-gateway-connect-peer-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateway-connects",
     "transit-gateway-attachment-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateway-metering-policies",
     "transit-gateway-metering-policy-ids filters max-results next-token dry-run!"},
    {"describe-transit-gateway-multicast-domains",
     "transit-gateway-multicast-domain-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateway-peering-attachments",
     "transit-gateway-attachment-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateway-policy-tables",
     "transit-gateway-policy-table-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateway-route-table-announcements",
     "transit-gateway-route-table-announcement-ids filters dry-run! starting-token page-size "
     "max-items"},
    {"describe-transit-gateway-route-tables",
     "transit-gateway-route-table-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateway-vpc-attachments",
     "transit-gateway-attachment-ids filters dry-run! starting-token page-size max-items"},
    {"describe-transit-gateways",
     "transit-gateway-ids filters dry-run! starting-token page-size max-items"},
    {"describe-trunk-interface-associations",
     "association-ids dry-run! filters starting-token page-size max-items"},
    {"describe-verified-access-endpoints",
     "verified-access-endpoint-ids verified-access-instance-id verified-access-group-id filters "
     "dry-run! starting-token page-size max-items"},
    {"describe-verified-access-groups",
     "verified-access-group-ids verified-access-instance-id filters dry-run! starting-token "
     "page-size max-items"},
    {"describe-verified-access-instance-logging-configurations",
     "verified-access-instance-ids filters dry-run! starting-token page-size max-items"},
    {"describe-verified-access-instances",
     "verified-access-instance-ids filters dry-run! starting-token page-size max-items"},
    {"describe-verified-access-trust-providers",
     "verified-access-trust-provider-ids filters dry-run! starting-token page-size max-items"},
    {"describe-volume-attribute", "attribute=autoEnableIO|productCodes volume-id dry-run!"},
    {"describe-volume-status",
     "volume-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"describe-volumes",
     "volume-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"describe-volumes-modifications",
     "dry-run! volume-ids filters starting-token page-size max-items"},
    {"describe-vpc-attribute",
     "attribute=enableDnsSupport|enableDnsHostnames|enableNetworkAddressUsageMetrics vpc-id "
     "dry-run!"},
    {"describe-vpc-block-public-access-exclusions",
     "dry-run! filters exclusion-ids next-token max-results"},
    {"describe-vpc-block-public-access-options", "dry-run!"},
    {"describe-vpc-classic-link", "dry-run! vpc-ids filters"},
    {"describe-vpc-classic-link-dns-support", "vpc-ids starting-token page-size max-items"},
    {"describe-vpc-encryption-controls",
     "dry-run! filters vpc-encryption-control-ids vpc-ids next-token max-results"},
    {"describe-vpc-endpoint-associations",
     "dry-run! vpc-endpoint-ids filters max-results next-token"},
    {"describe-vpc-endpoint-connection-notifications",
     "dry-run! connection-notification-id filters starting-token page-size max-items"},
    {"describe-vpc-endpoint-connections", "dry-run! filters starting-token page-size max-items"},
    {"describe-vpc-endpoint-service-configurations",
     "dry-run! service-ids filters starting-token page-size max-items"},
    {"describe-vpc-endpoint-service-permissions",
     "dry-run! service-id filters starting-token page-size max-items"},
    {"describe-vpc-endpoint-services",
     "dry-run! service-names filters service-regions starting-token page-size max-items"},
    {"describe-vpc-endpoints",
     "dry-run! vpc-endpoint-ids filters starting-token page-size max-items"},
    {"describe-vpc-peering-connections",
     "dry-run! vpc-peering-connection-ids filters starting-token page-size max-items"},
    {"describe-vpcs", "filters vpc-ids dry-run! starting-token page-size max-items"},
    {"describe-vpn-concentrators",
     "vpn-concentrator-ids filters dry-run! starting-token page-size max-items"},
    {"describe-vpn-connections", "filters vpn-connection-ids dry-run!"},
    {"describe-vpn-gateways", "filters vpn-gateway-ids dry-run!"},
    {"detach-classic-link-vpc", "dry-run! instance-id vpc-id"},
    {"detach-internet-gateway", "dry-run! internet-gateway-id vpc-id"},
    {"detach-network-interface", "dry-run! attachment-id force!"},
    {"detach-verified-access-trust-provider",
     "verified-access-instance-id verified-access-trust-provider-id client-token dry-run!"},
    {"detach-volume", "device force! instance-id volume-id dry-run!"},
    {"detach-vpn-gateway", "vpc-id vpn-gateway-id dry-run!"},
    {"disable-address-transfer", "allocation-id dry-run!"},
    {"disable-allowed-images-settings", "dry-run!"},
    {"disable-aws-network-performance-metric-subscription",
     "source destination metric=aggregate-latency statistic=p50 dry-run!"},
    {"disable-capacity-manager", "dry-run! client-token"},
    {"disable-ebs-encryption-by-default", "dry-run!"},
    {"disable-fast-launch", "image-id force! dry-run!"},
    {"disable-fast-snapshot-restores",
     "availability-zones availability-zone-ids source-snapshot-ids dry-run!"},
    {"disable-image", "image-id dry-run!"},
    {"disable-image-block-public-access", "dry-run!"},
    {"disable-image-deprecation", "image-id dry-run!"},
    {"disable-image-deregistration-protection", "image-id dry-run!"},
    {"disable-instance-sql-ha-standby-detections", "instance-ids dry-run!"},
    {"disable-ipam-organization-admin-account", "dry-run! delegated-admin-account-id"},
    {"disable-ipam-policy", "dry-run! ipam-policy-id organization-target-id"},
    {"disable-route-server-propagation", "route-server-id route-table-id dry-run!"},
    {"disable-serial-console-access", "dry-run!"},
    {"disable-snapshot-block-public-access", "dry-run!"},
    {"disable-transit-gateway-route-table-propagation",
     "transit-gateway-route-table-id transit-gateway-attachment-id dry-run! "
     "transit-gateway-route-table-announcement-id"},
    {"disable-vgw-route-propagation", "gateway-id route-table-id dry-run!"},
    {"disable-vpc-classic-link", "dry-run! vpc-id"},
    {"disable-vpc-classic-link-dns-support", "vpc-id"},
    {"disassociate-address", "association-id public-ip dry-run!"},
    {"disassociate-capacity-reservation-billing-owner",
     "dry-run! capacity-reservation-id unused-reservation-billing-owner-id"},
    {"disassociate-client-vpn-target-network", "client-vpn-endpoint-id association-id dry-run!"},
    {"disassociate-enclave-certificate-iam-role", "certificate-arn role-arn dry-run!"},
    {"disassociate-iam-instance-profile", "association-id"},
    {"disassociate-instance-event-window", "dry-run! instance-event-window-id association-target"},
    {"disassociate-ipam-byoasn", "dry-run! asn cidr"},
    {"disassociate-ipam-resource-discovery", "dry-run! ipam-resource-discovery-association-id"},
    {"disassociate-nat-gateway-address",
     "nat-gateway-id association-ids max-drain-duration-seconds dry-run!"},
    {"disassociate-route-server", "route-server-id vpc-id dry-run!"},
    {"disassociate-route-table", "dry-run! association-id"},
    {"disassociate-security-group-vpc", "group-id vpc-id dry-run!"},
    {"disassociate-subnet-cidr-block", "association-id"},
    {"disassociate-transit-gateway-multicast-domain",
     "transit-gateway-multicast-domain-id transit-gateway-attachment-id subnet-ids dry-run!"},
    {"disassociate-transit-gateway-policy-table",
     "transit-gateway-policy-table-id transit-gateway-attachment-id dry-run!"},
    {"disassociate-transit-gateway-route-table",
     "transit-gateway-route-table-id transit-gateway-attachment-id dry-run!"},
    {"disassociate-trunk-interface", "association-id client-token dry-run!"},
    {"disassociate-vpc-cidr-block", "association-id"},
    {"enable-address-transfer", "allocation-id transfer-account-id dry-run!"},
    {"enable-allowed-images-settings", "allowed-images-settings-state=enabled|audit-mode dry-run!"},
    {"enable-aws-network-performance-metric-subscription",
     "source destination metric=aggregate-latency statistic=p50 dry-run!"},
    {"enable-capacity-manager", "organizations-access! dry-run! client-token"},
    {"enable-ebs-encryption-by-default", "dry-run!"},
    {"enable-fast-launch",
     "image-id resource-type snapshot-configuration launch-template max-parallel-launches "
     "dry-run!"},
    {"enable-fast-snapshot-restores",
     "availability-zones availability-zone-ids source-snapshot-ids dry-run!"},
    {"enable-image", "image-id dry-run!"},
    {"enable-image-block-public-access",
     "image-block-public-access-state=block-new-sharing dry-run!"},
    {"enable-image-deprecation", "image-id deprecate-at dry-run!"},
    {"enable-image-deregistration-protection", "image-id with-cooldown! dry-run!"},
    {"enable-instance-sql-ha-standby-detections", "instance-ids sql-server-credentials dry-run!"},
    {"enable-ipam-organization-admin-account", "dry-run! delegated-admin-account-id"},
    {"enable-ipam-policy", "dry-run! ipam-policy-id organization-target-id"},
    {"enable-reachability-analyzer-organization-sharing", "dry-run!"},
    {"enable-route-server-propagation", "route-server-id route-table-id dry-run!"},
    {"enable-serial-console-access", "dry-run!"},
    {"enable-snapshot-block-public-access",
     "state=block-all-sharing|block-new-sharing|unblocked dry-run!"},
    {"enable-transit-gateway-route-table-propagation",
     "transit-gateway-route-table-id transit-gateway-attachment-id dry-run! "
     "transit-gateway-route-table-announcement-id"},
    {"enable-vgw-route-propagation", "gateway-id route-table-id dry-run!"},
    {"enable-volume-io", "dry-run! volume-id"},
    {"enable-vpc-classic-link", "dry-run! vpc-id"},
    {"enable-vpc-classic-link-dns-support", "vpc-id"},
    {"export-client-vpn-client-certificate-revocation-list", "client-vpn-endpoint-id dry-run!"},
    {"export-client-vpn-client-configuration", "client-vpn-endpoint-id dry-run!"},
    {"export-image",
     "client-token description disk-image-format=VMDK|RAW|VHD dry-run! image-id s3-export-location "
     "role-name tag-specifications"},
    {"export-transit-gateway-routes", "transit-gateway-route-table-id filters s3-bucket dry-run!"},
    {"export-verified-access-instance-client-configuration",
     "verified-access-instance-id dry-run!"},
    {"get-active-vpn-tunnel-status", "vpn-connection-id vpn-tunnel-outside-ip-address dry-run!"},
    {"get-allowed-images-settings", "dry-run!"},
    {"get-associated-enclave-certificate-iam-roles", "certificate-arn dry-run!"},
    {"get-associated-ipv6-pool-cidrs", "pool-id dry-run! starting-token page-size max-items"},
    {"get-aws-network-performance-data",
     "data-queries start-time end-time dry-run! starting-token page-size max-items"},
    {"get-capacity-manager-attributes", "dry-run!"},
    {"get-capacity-manager-metric-data",
     "metric-names start-time end-time period group-by filter-by dry-run! starting-token page-size "
     "max-items"},
    {"get-capacity-manager-metric-dimensions",
     "group-by filter-by start-time end-time metric-names dry-run! starting-token page-size "
     "max-items"},
    {"get-capacity-manager-monitored-tag-keys", "dry-run! starting-token page-size max-items"},
    {"get-capacity-reservation-usage", "capacity-reservation-id next-token max-results dry-run!"},
    {"get-coip-pool-usage", "pool-id filters max-results next-token dry-run!"},
    {"get-console-output", "instance-id latest! dry-run!"},
    {"get-console-screenshot", "dry-run! instance-id wake-up!"},
    {"get-declarative-policies-report-summary", "dry-run! report-id"},
    {"get-default-credit-specification", "dry-run! instance-family=t2|t3|t3a|t4g"},
    {"get-ebs-default-kms-key-id", "dry-run!"},
    {"get-ebs-encryption-by-default", "dry-run!"},
    {"get-enabled-ipam-policy", "dry-run!"},
    {"get-flow-logs-integration-template",
     "dry-run! flow-log-id config-delivery-s3-destination-arn integrate-services"},
    {"get-groups-for-capacity-reservation",
     "capacity-reservation-id dry-run! starting-token page-size max-items"},
    {"get-host-reservation-purchase-preview", "host-id-set offering-id"},
    {"get-image-ancestry", "image-id dry-run!"},
    {"get-image-block-public-access-state", "dry-run!"},
    {"get-instance-metadata-defaults", "dry-run!"},
    {"get-instance-tpm-ek-pub",
     "instance-id key-type=rsa-2048|ecc-sec-p384 key-format=der|tpmt dry-run!"},
    {"get-instance-types-from-instance-requirements",
     "dry-run! architecture-types virtualization-types instance-requirements context "
     "starting-token page-size max-items"},
    {"get-instance-uefi-data", "instance-id dry-run!"},
    {"get-ipam-address-history",
     "dry-run! cidr ipam-scope-id vpc-id start-time end-time starting-token page-size max-items"},
    {"get-ipam-discovered-accounts",
     "dry-run! ipam-resource-discovery-id discovery-region filters starting-token page-size "
     "max-items"},
    {"get-ipam-discovered-public-addresses",
     "dry-run! ipam-resource-discovery-id address-region filters next-token max-results"},
    {"get-ipam-discovered-resource-cidrs",
     "dry-run! ipam-resource-discovery-id resource-region filters starting-token page-size "
     "max-items"},
    {"get-ipam-policy-allocation-rules",
     "dry-run! ipam-policy-id filters locale resource-type=alb|eip|rds|rnat max-results "
     "next-token"},
    {"get-ipam-policy-organization-targets",
     "dry-run! max-results next-token ipam-policy-id filters"},
    {"get-ipam-pool-allocations",
     "dry-run! ipam-pool-id ipam-pool-allocation-id filters starting-token page-size max-items"},
    {"get-ipam-pool-cidrs", "dry-run! ipam-pool-id filters starting-token page-size max-items"},
    {"get-ipam-prefix-list-resolver-rules",
     "dry-run! ipam-prefix-list-resolver-id filters starting-token page-size max-items"},
    {"get-ipam-prefix-list-resolver-version-entries",
     "dry-run! ipam-prefix-list-resolver-id ipam-prefix-list-resolver-version starting-token "
     "page-size max-items"},
    {"get-ipam-prefix-list-resolver-versions",
     "dry-run! ipam-prefix-list-resolver-id ipam-prefix-list-resolver-versions filters "
     "starting-token page-size max-items"},
    {"get-ipam-resource-cidrs",
     "dry-run! filters ipam-scope-id ipam-pool-id resource-id "
     "resource-type=vpc|subnet|eip|public-ipv4-pool|ipv6-pool|eni|anycast-ip-list resource-tag "
     "resource-owner starting-token page-size max-items"},
    {"get-launch-template-data", "dry-run! instance-id"},
    {"get-managed-prefix-list-associations",
     "dry-run! prefix-list-id starting-token page-size max-items"},
    {"get-managed-prefix-list-entries",
     "dry-run! prefix-list-id target-version starting-token page-size max-items"},
    {"get-managed-resource-visibility", "dry-run!"},
    {"get-network-insights-access-scope-analysis-findings",
     "network-insights-access-scope-analysis-id dry-run! starting-token page-size max-items"},
    {"get-network-insights-access-scope-content", "network-insights-access-scope-id dry-run!"},
    {"get-password-data", "instance-id dry-run! priv-launch-key"},
    {"get-reserved-instances-exchange-quote",
     "dry-run! reserved-instance-ids target-configurations"},
    {"get-route-server-associations", "route-server-id dry-run!"},
    {"get-route-server-propagations", "route-server-id route-table-id dry-run!"},
    {"get-route-server-routing-database",
     "route-server-id next-token max-results dry-run! filters"},
    {"get-security-groups-for-vpc", "vpc-id filters dry-run! starting-token page-size max-items"},
    {"get-serial-console-access-status", "dry-run!"},
    {"get-snapshot-block-public-access-state", "dry-run!"},
    {"get-spot-placement-scores",
     "instance-types target-capacity target-capacity-unit-type=vcpu|memory-mib|units "
     "single-availability-zone! region-names instance-requirements-with-metadata dry-run! "
     "starting-token page-size max-items"},
    {"get-subnet-cidr-reservations", "filters subnet-id dry-run! next-token max-results"},
    {"get-transit-gateway-attachment-propagations",
     "transit-gateway-attachment-id filters dry-run! starting-token page-size max-items"},
    {"get-transit-gateway-metering-policy-entries",
     "transit-gateway-metering-policy-id filters max-results next-token dry-run!"},
    {"get-transit-gateway-multicast-domain-associations",
     "transit-gateway-multicast-domain-id filters dry-run! starting-token page-size max-items"},
    {"get-transit-gateway-policy-table-associations",
     "transit-gateway-policy-table-id filters dry-run! starting-token page-size max-items"},
    {"get-transit-gateway-policy-table-entries",
     "transit-gateway-policy-table-id filters max-results next-token dry-run!"},
    {"get-transit-gateway-prefix-list-references",
     "transit-gateway-route-table-id filters dry-run! starting-token page-size max-items"},
    {"get-transit-gateway-route-table-associations",
     "transit-gateway-route-table-id filters dry-run! starting-token page-size max-items"},
    {"get-transit-gateway-route-table-propagations",
     "transit-gateway-route-table-id filters dry-run! starting-token page-size max-items"},
    {"get-verified-access-endpoint-policy", "verified-access-endpoint-id dry-run!"},
    {"get-verified-access-endpoint-targets",
     "verified-access-endpoint-id max-results next-token dry-run!"},
    {"get-verified-access-group-policy", "verified-access-group-id dry-run!"},
    {"get-vpc-resources-blocking-encryption-enforcement", "vpc-id max-results next-token dry-run!"},
    {"get-vpn-connection-device-sample-configuration",
     "vpn-connection-id vpn-connection-device-type-id internet-key-exchange-version sample-type "
     "dry-run!"},
    {"get-vpn-connection-device-types", "dry-run! starting-token page-size max-items"},
    {"get-vpn-tunnel-replacement-status",
     "vpn-connection-id vpn-tunnel-outside-ip-address dry-run!"},
    {"import-client-vpn-client-certificate-revocation-list",
     "client-vpn-endpoint-id certificate-revocation-list dry-run!"},
    {"import-image",
     "architecture client-data client-token description disk-containers dry-run! encrypted! "
     "hypervisor kms-key-id license-type platform role-name license-specifications "
     "tag-specifications usage-operation boot-mode=legacy-bios|uefi|uefi-preferred"},
    {"import-key-pair", "tag-specifications dry-run! key-name public-key-material"},
    {"import-snapshot",
     "client-data client-token description disk-container dry-run! encrypted! kms-key-id role-name "
     "tag-specifications"},
    {"list-images-in-recycle-bin", "image-ids dry-run! starting-token page-size max-items"},
    {"list-snapshots-in-recycle-bin", "snapshot-ids dry-run! starting-token page-size max-items"},
    {"list-volumes-in-recycle-bin", "volume-ids dry-run! max-results next-token"},
    {"lock-snapshot",
     "snapshot-id dry-run! lock-mode=compliance|governance cool-off-period lock-duration "
     "expiration-date"},
    {"modify-address-attribute", "allocation-id domain-name dry-run!"},
    {"modify-availability-zone-group", "group-name opt-in-status=opted-in|not-opted-in dry-run!"},
    {"modify-capacity-reservation",
     "capacity-reservation-id instance-count end-date end-date-type=unlimited|limited accept! "
     "dry-run! additional-info instance-match-criteria=open|targeted"},
    {"modify-capacity-reservation-fleet",
     "capacity-reservation-fleet-id total-target-capacity end-date dry-run! remove-end-date!"},
    {"modify-client-vpn-endpoint",
     "client-vpn-endpoint-id server-certificate-arn connection-log-options dns-servers vpn-port "
     "description split-tunnel! dry-run! security-group-ids vpc-id "
     "self-service-portal=enabled|disabled client-connect-options session-timeout-hours "
     "client-login-banner-options client-route-enforcement-options disconnect-on-session-timeout! "
     "transit-gateway-configuration"},
    {"modify-default-credit-specification", "dry-run! instance-family=t2|t3|t3a|t4g cpu-credits"},
    {"modify-ebs-default-kms-key-id", "kms-key-id dry-run!"},
    {"modify-fleet",
     "dry-run! excess-capacity-termination-policy=no-termination|termination "
     "launch-template-configs fleet-id target-capacity-specification context"},
    {"modify-fpga-image-attribute",
     "dry-run! fpga-image-id attribute=description|name|loadPermission|productCodes "
     "operation-type=add|remove user-ids user-groups product-codes load-permission description "
     "name"},
    {"modify-hosts",
     "host-recovery=on|off instance-type instance-family host-maintenance=on|off host-ids "
     "auto-placement=on|off"},
    {"modify-id-format", "resource use-long-ids!"},
    {"modify-identity-id-format", "resource use-long-ids! principal-arn"},
    {"modify-image-attribute",
     "attribute description image-id launch-permission operation-type=add|remove product-codes "
     "user-groups user-ids value organization-arns organizational-unit-arns imds-support dry-run!"},
    {"modify-instance-attribute",
     "source-dest-check disable-api-stop dry-run! instance-id "
     "attribute=instanceType|kernel|ramdisk|userData|disableApiTermination|"
     "instanceInitiatedShutdownBehavior|rootDeviceName|blockDeviceMapping|productCodes|"
     "sourceDestCheck|groupSet|ebsOptimized|sriovNetSupport|enaSupport|enclaveOptions|"
     "disableApiStop value block-device-mappings disable-api-termination instance-type kernel "
     "ramdisk user-data instance-initiated-shutdown-behavior groups ebs-optimized "
     "sriov-net-support ena-support"},
    {"modify-instance-capacity-reservation-attributes",
     "instance-id capacity-reservation-specification dry-run!"},
    {"modify-instance-connect-endpoint",
     "dry-run! instance-connect-endpoint-id ip-address-type=ipv4|dualstack|ipv6 security-group-ids "
     "preserve-client-ip!"},
    {"modify-instance-cpu-options",
     "instance-id core-count threads-per-core nested-virtualization=enabled|disabled dry-run!"},
    {"modify-instance-credit-specification",
     "dry-run! client-token instance-credit-specifications"},
    {"modify-instance-event-start-time", "dry-run! instance-id instance-event-id not-before"},
    {"modify-instance-event-window",
     "dry-run! name instance-event-window-id time-ranges cron-expression"},
    {"modify-instance-maintenance-options",
     "instance-id auto-recovery=disabled|default reboot-migration=disabled|default dry-run!"},
    {"modify-instance-metadata-defaults",
     "http-tokens=optional|required|no-preference http-put-response-hop-limit "
     "http-endpoint=disabled|enabled|no-preference "
     "instance-metadata-tags=disabled|enabled|no-preference dry-run! "
     "http-tokens-enforced=disabled|enabled|no-preference"},
    {"modify-instance-metadata-options",
     "instance-id http-tokens=optional|required http-put-response-hop-limit "
     "http-endpoint=disabled|enabled dry-run! http-protocol-ipv6=disabled|enabled "
     "instance-metadata-tags=disabled|enabled"},
    {"modify-instance-network-performance-options",
     "instance-id bandwidth-weighting=default|vpc-1|ebs-1 dry-run!"},
    {"modify-instance-placement",
     "group-name partition-number host-resource-group-arn group-id instance-id "
     "tenancy=default|dedicated|host affinity=default|host host-id"},
    {"modify-ipam",
     "dry-run! ipam-id description add-operating-regions remove-operating-regions "
     "tier=free|advanced enable-private-gua! metered-account=ipam-owner|resource-owner"},
    {"modify-ipam-policy-allocation-rules",
     "dry-run! ipam-policy-id locale resource-type=alb|eip|rds|rnat allocation-rules"},
    {"modify-ipam-pool",
     "dry-run! ipam-pool-id description auto-import! allocation-min-netmask-length "
     "allocation-max-netmask-length allocation-default-netmask-length "
     "clear-allocation-default-netmask-length! add-allocation-resource-tags "
     "remove-allocation-resource-tags"},
    {"modify-ipam-pool-allocation", "dry-run! ipam-pool-allocation-id description"},
    {"modify-ipam-prefix-list-resolver", "dry-run! ipam-prefix-list-resolver-id description rules"},
    {"modify-ipam-prefix-list-resolver-target",
     "dry-run! ipam-prefix-list-resolver-target-id desired-version track-latest-version! "
     "client-token"},
    {"modify-ipam-resource-cidr",
     "dry-run! resource-id resource-cidr resource-region current-ipam-scope-id "
     "destination-ipam-scope-id monitored!"},
    {"modify-ipam-resource-discovery",
     "dry-run! ipam-resource-discovery-id description add-operating-regions "
     "remove-operating-regions add-organizational-unit-exclusions "
     "remove-organizational-unit-exclusions"},
    {"modify-ipam-scope",
     "dry-run! ipam-scope-id description external-authority-configuration "
     "remove-external-authority-configuration!"},
    {"modify-launch-template",
     "dry-run! client-token launch-template-id launch-template-name default-version"},
    {"modify-local-gateway-route",
     "destination-cidr-block local-gateway-route-table-id local-gateway-virtual-interface-group-id "
     "network-interface-id dry-run! destination-prefix-list-id"},
    {"modify-managed-prefix-list",
     "dry-run! prefix-list-id current-version prefix-list-name add-entries remove-entries "
     "max-entries ipam-prefix-list-resolver-sync-enabled!"},
    {"modify-managed-resource-visibility", "dry-run! default-visibility=hidden|visible"},
    {"modify-network-interface-attribute",
     "ena-srd-specification enable-primary-ipv6! connection-tracking-specification "
     "associate-public-ip-address! associated-subnet-ids dry-run! network-interface-id description "
     "source-dest-check groups attachment"},
    {"modify-private-dns-name-options",
     "dry-run! instance-id private-dns-hostname-type=ip-name|resource-name "
     "enable-resource-name-dns-a-record! enable-resource-name-dns-aaaa-record!"},
    {"modify-public-ip-dns-name-options",
     "network-interface-id "
     "hostname-type=public-dual-stack-dns-name|public-ipv4-dns-name|public-ipv6-dns-name dry-run!"},
    {"modify-reserved-instances", "reserved-instances-ids client-token target-configurations"},
    {"modify-route-server",
     "route-server-id persist-routes=enable|disable|reset persist-routes-duration "
     "sns-notifications-enabled! dry-run!"},
    {"modify-security-group-rules", "group-id security-group-rules dry-run!"},
    {"modify-snapshot-attribute",
     "attribute=productCodes|createVolumePermission create-volume-permission group-names "
     "operation-type=add|remove snapshot-id user-ids dry-run!"},
    {"modify-snapshot-tier", "snapshot-id storage-tier=archive dry-run!"},
    {"modify-spot-fleet-request",
     "launch-template-configs on-demand-target-capacity context spot-fleet-request-id "
     "target-capacity excess-capacity-termination-policy=noTermination|default"},
    {"modify-subnet-attribute",
     "assign-ipv6-address-on-creation map-public-ip-on-launch subnet-id "
     "map-customer-owned-ip-on-launch customer-owned-ipv4-pool enable-dns64 "
     "private-dns-hostname-type-on-launch=ip-name|resource-name "
     "enable-resource-name-dns-a-record-on-launch enable-resource-name-dns-aaaa-record-on-launch "
     "enable-lni-at-device-index disable-lni-at-device-index"},
    {"modify-traffic-mirror-filter-network-services",
     "traffic-mirror-filter-id add-network-services remove-network-services dry-run!"},
    {"modify-traffic-mirror-filter-rule",
     "traffic-mirror-filter-rule-id traffic-direction=ingress|egress rule-number "
     "rule-action=accept|reject destination-port-range source-port-range protocol "
     "destination-cidr-block source-cidr-block description remove-fields dry-run!"},
    {"modify-traffic-mirror-session",
     "traffic-mirror-session-id traffic-mirror-target-id traffic-mirror-filter-id packet-length "
     "session-number virtual-network-id description remove-fields dry-run!"},
    {"modify-transit-gateway", "transit-gateway-id description options dry-run!"},
    {"modify-transit-gateway-metering-policy",
     "transit-gateway-metering-policy-id add-middlebox-attachment-ids "
     "remove-middlebox-attachment-ids dry-run!"},
    {"modify-transit-gateway-prefix-list-reference",
     "transit-gateway-route-table-id prefix-list-id transit-gateway-attachment-id blackhole! "
     "dry-run!"},
    {"modify-transit-gateway-vpc-attachment",
     "transit-gateway-attachment-id add-subnet-ids remove-subnet-ids options dry-run!"},
    {"modify-verified-access-endpoint",
     "verified-access-endpoint-id verified-access-group-id load-balancer-options "
     "network-interface-options description client-token dry-run! rds-options cidr-options"},
    {"modify-verified-access-endpoint-policy",
     "verified-access-endpoint-id policy-enabled! policy-document client-token dry-run! "
     "sse-specification"},
    {"modify-verified-access-group",
     "verified-access-group-id verified-access-instance-id description client-token dry-run!"},
    {"modify-verified-access-group-policy",
     "verified-access-group-id policy-enabled! policy-document client-token dry-run! "
     "sse-specification"},
    {"modify-verified-access-instance",
     "verified-access-instance-id description dry-run! client-token "
     "cidr-endpoints-custom-sub-domain"},
    {"modify-verified-access-instance-logging-configuration",
     "verified-access-instance-id access-logs dry-run! client-token"},
    {"modify-verified-access-trust-provider",
     "verified-access-trust-provider-id oidc-options device-options description dry-run! "
     "client-token sse-specification native-application-oidc-options"},
    {"modify-volume",
     "dry-run! volume-id size volume-type=standard|io1|io2|gp2|sc1|st1|gp3 iops throughput "
     "multi-attach-enabled!"},
    {"modify-volume-attribute", "auto-enable-io volume-id dry-run!"},
    {"modify-vpc-attribute",
     "enable-dns-hostnames enable-dns-support vpc-id enable-network-address-usage-metrics"},
    {"modify-vpc-block-public-access-exclusion",
     "dry-run! exclusion-id internet-gateway-exclusion-mode=allow-bidirectional|allow-egress"},
    {"modify-vpc-block-public-access-options",
     "dry-run! internet-gateway-block-mode=off|block-bidirectional|block-ingress"},
    {"modify-vpc-encryption-control",
     "dry-run! vpc-encryption-control-id mode=monitor|enforce "
     "internet-gateway-exclusion=enable|disable "
     "egress-only-internet-gateway-exclusion=enable|disable nat-gateway-exclusion=enable|disable "
     "virtual-private-gateway-exclusion=enable|disable vpc-peering-exclusion=enable|disable "
     "lambda-exclusion=enable|disable vpc-lattice-exclusion=enable|disable "
     "elastic-file-system-exclusion=enable|disable"},
    {"modify-vpc-endpoint",
     "dry-run! vpc-endpoint-id reset-policy! policy-document add-route-table-ids "
     "remove-route-table-ids add-subnet-ids remove-subnet-ids add-security-group-ids "
     "remove-security-group-ids ip-address-type=ipv4|dualstack|ipv6 dns-options "
     "private-dns-enabled! subnet-configurations"},
    {"modify-vpc-endpoint-connection-notification",
     "dry-run! connection-notification-id connection-notification-arn connection-events"},
    {"modify-vpc-endpoint-service-configuration",
     "dry-run! service-id private-dns-name remove-private-dns-name! acceptance-required! "
     "add-network-load-balancer-arns remove-network-load-balancer-arns "
     "add-gateway-load-balancer-arns remove-gateway-load-balancer-arns "
     "add-supported-ip-address-types remove-supported-ip-address-types add-supported-regions "
     "remove-supported-regions"},
    {"modify-vpc-endpoint-service-payer-responsibility",
     "dry-run! service-id payer-responsibility=ServiceOwner"},
    {"modify-vpc-endpoint-service-permissions",
     "dry-run! service-id add-allowed-principals remove-allowed-principals"},
    {"modify-vpc-peering-connection-options",
     "accepter-peering-connection-options dry-run! requester-peering-connection-options "
     "vpc-peering-connection-id"},
    {"modify-vpc-tenancy", "vpc-id instance-tenancy=default dry-run!"},
    {"modify-vpn-connection",
     "vpn-connection-id transit-gateway-id customer-gateway-id vpn-gateway-id dry-run!"},
    {"modify-vpn-connection-options",
     "vpn-connection-id local-ipv4-network-cidr remote-ipv4-network-cidr local-ipv6-network-cidr "
     "remote-ipv6-network-cidr tunnel-bandwidth=standard|large dry-run!"},
    {"modify-vpn-tunnel-certificate", "vpn-connection-id vpn-tunnel-outside-ip-address dry-run!"},
    {"modify-vpn-tunnel-options",
     "vpn-connection-id vpn-tunnel-outside-ip-address tunnel-options dry-run! "
     "skip-tunnel-replacement! pre-shared-key-storage"},
    {"monitor-instances", "instance-ids dry-run!"},
    {"move-address-to-vpc", "dry-run! public-ip"},
    {"move-byoip-cidr-to-ipam", "dry-run! cidr ipam-pool-id ipam-pool-owner"},
    {"move-capacity-reservation-instances",
     "dry-run! client-token source-capacity-reservation-id destination-capacity-reservation-id "
     "instance-count"},
    {"provision-byoip-cidr",
     "cidr cidr-authorization-context publicly-advertisable! description dry-run! "
     "pool-tag-specifications multi-region! network-border-group"},
    {"provision-ipam-byoasn", "dry-run! ipam-id asn asn-authorization-context"},
    {"provision-ipam-pool-cidr",
     "dry-run! ipam-pool-id cidr cidr-authorization-context netmask-length client-token "
     "verification-method=remarks-x509|dns-token ipam-external-resource-verification-token-id"},
    {"provision-public-ipv4-pool-cidr",
     "dry-run! ipam-pool-id pool-id netmask-length network-border-group"},
    {"purchase-capacity-block",
     "dry-run! tag-specifications capacity-block-offering-id instance-platform"},
    {"purchase-capacity-block-extension",
     "capacity-block-extension-offering-id capacity-reservation-id dry-run!"},
    {"purchase-host-reservation",
     "client-token currency-code=USD host-id-set limit-price offering-id tag-specifications"},
    {"purchase-reserved-instances-offering",
     "instance-count reserved-instances-offering-id purchase-time dry-run! limit-price"},
    {"purchase-scheduled-instances", "client-token dry-run! purchase-requests"},
    {"reboot-instances", "instance-ids dry-run!"},
    {"register-image",
     "image-location billing-products boot-mode=legacy-bios|uefi|uefi-preferred tpm-support=v2.0 "
     "uefi-data imds-support=v2.0 tag-specifications dry-run! name description "
     "architecture=i386|x86_64|arm64|x86_64_mac|arm64_mac kernel-id ramdisk-id root-device-name "
     "block-device-mappings virtualization-type sriov-net-support ena-support!"},
    {"register-instance-event-notification-attributes", "dry-run! instance-tag-attribute"},
    {"register-transit-gateway-multicast-group-members",
     "transit-gateway-multicast-domain-id group-ip-address network-interface-ids dry-run!"},
    {"register-transit-gateway-multicast-group-sources",
     "transit-gateway-multicast-domain-id group-ip-address network-interface-ids dry-run!"},
    {"reject-capacity-reservation-billing-ownership", "dry-run! capacity-reservation-id"},
    {"reject-transit-gateway-client-vpn-attachment", "transit-gateway-attachment-id dry-run!"},
    {"reject-transit-gateway-multicast-domain-associations",
     "transit-gateway-multicast-domain-id transit-gateway-attachment-id subnet-ids dry-run!"},
    {"reject-transit-gateway-peering-attachment", "transit-gateway-attachment-id dry-run!"},
    {"reject-transit-gateway-vpc-attachment", "transit-gateway-attachment-id dry-run!"},
    {"reject-vpc-endpoint-connections", "dry-run! service-id vpc-endpoint-ids"},
    {"reject-vpc-peering-connection", "dry-run! vpc-peering-connection-id"},
    {"release-address", "allocation-id public-ip network-border-group dry-run!"},
    {"release-hosts", "host-ids"},
    {"release-ipam-pool-allocation", "dry-run! ipam-pool-id cidr ipam-pool-allocation-id"},
    {"replace-iam-instance-profile-association", "iam-instance-profile association-id"},
    {"replace-image-criteria-in-allowed-images-settings", "image-criteria dry-run!"},
    {"replace-network-acl-association", "dry-run! association-id network-acl-id"},
    {"replace-network-acl-entry",
     "dry-run! network-acl-id rule-number protocol rule-action=allow|deny egress? cidr-block "
     "ipv6-cidr-block icmp-type-code port-range ingress?"},
    {"replace-route",
     "destination-prefix-list-id vpc-endpoint-id local-target! transit-gateway-id local-gateway-id "
     "carrier-gateway-id core-network-arn odb-network-arn dry-run! route-table-id "
     "destination-cidr-block gateway-id destination-ipv6-cidr-block "
     "egress-only-internet-gateway-id instance-id network-interface-id vpc-peering-connection-id "
     "nat-gateway-id"},
    {"replace-route-table-association", "dry-run! association-id route-table-id"},
    {"replace-transit-gateway-route",
     "destination-cidr-block transit-gateway-route-table-id transit-gateway-attachment-id "
     "blackhole! dry-run!"},
    {"replace-vpn-tunnel",
     "vpn-connection-id vpn-tunnel-outside-ip-address apply-pending-maintenance! dry-run!"},
    {"report-instance-status",
     "dry-run! instances status=ok|impaired start-time end-time reason-codes description"},
    {"request-spot-fleet", "dry-run! spot-fleet-request-config"},
    {"request-spot-instances",
     "launch-specification tag-specifications "
     "instance-interruption-behavior=hibernate|stop|terminate dry-run! spot-price client-token "
     "instance-count type=one-time|persistent valid-from valid-until launch-group "
     "availability-zone-group block-duration-minutes"},
    {"reset-address-attribute", "allocation-id attribute=domain-name dry-run!"},
    {"reset-ebs-default-kms-key-id", "dry-run!"},
    {"reset-fpga-image-attribute", "dry-run! fpga-image-id attribute=loadPermission"},
    {"reset-image-attribute", "attribute=launchPermission image-id dry-run!"},
    {"reset-instance-attribute",
     "dry-run! instance-id "
     "attribute=instanceType|kernel|ramdisk|userData|disableApiTermination|"
     "instanceInitiatedShutdownBehavior|rootDeviceName|blockDeviceMapping|productCodes|"
     "sourceDestCheck|groupSet|ebsOptimized|sriovNetSupport|enaSupport|enclaveOptions|"
     "disableApiStop"},
    {"reset-network-interface-attribute", "dry-run! network-interface-id source-dest-check"},
    {"reset-snapshot-attribute",
     "attribute=productCodes|createVolumePermission snapshot-id dry-run!"},
    {"restore-address-to-classic", "dry-run! public-ip"},
    {"restore-image-from-recycle-bin", "image-id dry-run!"},
    {"restore-managed-prefix-list-version",
     "dry-run! prefix-list-id previous-version current-version"},
    {"restore-snapshot-from-recycle-bin", "snapshot-id dry-run!"},
    {"restore-snapshot-tier", "snapshot-id temporary-restore-days permanent-restore! dry-run!"},
    {"restore-volume-from-recycle-bin", "volume-id dry-run!"},
    {"revoke-client-vpn-ingress",
     "client-vpn-endpoint-id target-network-cidr access-group-id revoke-all-groups! dry-run!"},
    {"revoke-security-group-egress",
     "security-group-rule-ids dry-run! group-id ip-permissions protocol port cidr source-group "
     "group-owner"},
    {"revoke-security-group-ingress",
     "group-id group-name ip-permissions security-group-rule-ids dry-run! protocol port cidr "
     "source-group group-owner"},
    {"run-instances",
     "block-device-mappings image-id instance-type ipv6-address-count ipv6-addresses kernel-id "
     "key-name monitoring placement ramdisk-id security-group-ids security-groups subnet-id "
     "user-data elastic-gpu-specification elastic-inference-accelerators tag-specifications "
     "launch-template instance-market-options credit-specification cpu-options "
     "capacity-reservation-specification hibernation-options license-specifications "
     "metadata-options enclave-options private-dns-name-options maintenance-options "
     "disable-api-stop! enable-primary-ipv6! network-performance-options operator "
     "secondary-interfaces dry-run! disable-api-termination? "
     "instance-initiated-shutdown-behavior=stop|terminate private-ip-address client-token "
     "additional-info network-interfaces iam-instance-profile ebs-optimized! "
     "enable-api-termination? count secondary-private-ip-addresses "
     "secondary-private-ip-address-count associate-public-ip-address!"},
    {"run-scheduled-instances",
     "client-token dry-run! instance-count launch-specification scheduled-instance-id"},
    {"search-local-gateway-routes",
     "local-gateway-route-table-id filters dry-run! starting-token page-size max-items"},
    {"search-transit-gateway-multicast-groups",
     "transit-gateway-multicast-domain-id filters dry-run! starting-token page-size max-items"},
    {"search-transit-gateway-routes",
     "transit-gateway-route-table-id filters dry-run! starting-token page-size max-items"},
    {"send-diagnostic-interrupt", "instance-id dry-run!"},
    {"start-declarative-policies-report",
     "dry-run! s3-bucket s3-prefix target-id tag-specifications"},
    {"start-instances", "instance-ids additional-info dry-run!"},
    {"start-network-insights-access-scope-analysis",
     "network-insights-access-scope-id dry-run! tag-specifications client-token"},
    {"start-network-insights-analysis",
     "network-insights-path-id additional-accounts filter-in-arns filter-out-arns dry-run! "
     "tag-specifications client-token"},
    {"start-vpc-endpoint-service-private-dns-verification", "dry-run! service-id"},
    {"stop-instances", "instance-ids hibernate! skip-os-shutdown! dry-run! force!"},
    {"terminate-client-vpn-connections", "client-vpn-endpoint-id connection-id username dry-run!"},
    {"terminate-instances", "instance-ids force! skip-os-shutdown! dry-run!"},
    {"unassign-ipv6-addresses", "ipv6-prefixes network-interface-id ipv6-addresses"},
    {"unassign-private-ip-addresses", "ipv4-prefixes network-interface-id private-ip-addresses"},
    {"unassign-private-nat-gateway-address",
     "nat-gateway-id private-ip-addresses max-drain-duration-seconds dry-run!"},
    {"unlock-snapshot", "snapshot-id dry-run!"},
    {"unmonitor-instances", "instance-ids dry-run!"},
    {"update-capacity-manager-monitored-tag-keys",
     "activate-tag-keys deactivate-tag-keys dry-run! client-token"},
    {"update-capacity-manager-organizations-access", "organizations-access! dry-run! client-token"},
    {"update-interruptible-capacity-reservation-allocation",
     "capacity-reservation-id target-instance-count dry-run!"},
    {"update-security-group-rule-descriptions-egress",
     "dry-run! group-id group-name ip-permissions security-group-rule-descriptions"},
    {"update-security-group-rule-descriptions-ingress",
     "dry-run! group-id group-name ip-permissions security-group-rule-descriptions"},
    {"wait bundle-task-complete", "bundle-ids dry-run! filters"},
    {"wait conversion-task-cancelled", "dry-run! conversion-task-ids"},
    {"wait conversion-task-completed", "dry-run! conversion-task-ids"},
    {"wait conversion-task-deleted", "dry-run! conversion-task-ids"},
    {"wait customer-gateway-available", "customer-gateway-ids filters dry-run!"},
    {"wait export-task-cancelled", "filters export-task-ids"},
    {"wait export-task-completed", "filters export-task-ids"},
    {"wait image-available",
     "executable-users image-ids owners include-deprecated! include-disabled! dry-run! filters "
     "starting-token page-size max-items"},
    {"wait image-exists",
     "executable-users image-ids owners include-deprecated! include-disabled! dry-run! filters "
     "starting-token page-size max-items"},
    {"wait image-usage-report-available",
     "image-ids report-ids filters dry-run! starting-token page-size max-items"},
    {"wait instance-exists",
     "instance-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"wait instance-running",
     "instance-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"wait instance-status-ok",
     "instance-ids include-managed-resources! dry-run! filters include-all-instances! "
     "starting-token page-size max-items"},
    {"wait instance-stopped",
     "instance-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"wait instance-terminated",
     "instance-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"wait internet-gateway-exists",
     "dry-run! internet-gateway-ids filters starting-token page-size max-items"},
    {"wait key-pair-exists", "key-names key-pair-ids include-public-key! dry-run! filters"},
    {"wait nat-gateway-available",
     "dry-run! filter nat-gateway-ids starting-token page-size max-items"},
    {"wait nat-gateway-deleted",
     "dry-run! filter nat-gateway-ids starting-token page-size max-items"},
    {"wait network-interface-available",
     "include-managed-resources! dry-run! network-interface-ids filters starting-token page-size "
     "max-items"},
    {"wait password-data-available", "instance-id dry-run!"},
    {"wait secondary-network-create-complete",
     "dry-run! filters secondary-network-ids starting-token page-size max-items"},
    {"wait secondary-network-delete-complete",
     "dry-run! filters secondary-network-ids starting-token page-size max-items"},
    {"wait secondary-subnet-create-complete",
     "dry-run! filters secondary-subnet-ids starting-token page-size max-items"},
    {"wait secondary-subnet-delete-complete",
     "dry-run! filters secondary-subnet-ids starting-token page-size max-items"},
    {"wait security-group-exists",
     "group-ids group-names dry-run! filters starting-token page-size max-items"},
    {"wait security-group-vpc-association-associated",
     "filters dry-run! starting-token page-size max-items"},
    {"wait security-group-vpc-association-disassociated",
     "filters dry-run! starting-token page-size max-items"},
    {"wait snapshot-completed",
     "owner-ids restorable-by-user-ids snapshot-ids dry-run! filters starting-token page-size "
     "max-items"},
    {"wait snapshot-imported",
     "dry-run! filters import-task-ids starting-token page-size max-items"},
    {"wait spot-instance-request-fulfilled",
     "dry-run! spot-instance-request-ids filters starting-token page-size max-items"},
    {"wait store-image-task-complete",
     "image-ids dry-run! filters starting-token page-size max-items"},
    {"wait subnet-available", "filters subnet-ids dry-run! starting-token page-size max-items"},
    {"wait system-status-ok",
     "instance-ids include-managed-resources! dry-run! filters include-all-instances! "
     "starting-token page-size max-items"},
    {"wait volume-available",
     "volume-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"wait volume-deleted",
     "volume-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"wait volume-in-use",
     "volume-ids include-managed-resources! dry-run! filters starting-token page-size max-items"},
    {"wait vpc-available", "filters vpc-ids dry-run! starting-token page-size max-items"},
    {"wait vpc-exists", "filters vpc-ids dry-run! starting-token page-size max-items"},
    {"wait vpc-peering-connection-deleted",
     "dry-run! vpc-peering-connection-ids filters starting-token page-size max-items"},
    {"wait vpc-peering-connection-exists",
     "dry-run! vpc-peering-connection-ids filters starting-token page-size max-items"},
    {"wait vpn-connection-available", "filters vpn-connection-ids dry-run!"},
    {"wait vpn-connection-deleted", "filters vpn-connection-ids dry-run!"},
    {"withdraw-byoip-cidr", "cidr dry-run!"},
};

// A long value list may break inside a value. In create-pull-through-cache-rule one literal ends
// in azure- and the next begins with container-registry, which join to azure-container-registry; a
// space added at that break would cut the value in two and end the list early. The four
// image-tag-mutability lists, in the commands that create or update a repository creation
// template, create a repository or set mutability, are separate copies, so a new value has to be
// added to each. Entries such as get-login-password have an empty option string and must stay,
// since the entry is what makes the command name known.
constexpr ApiCommand kEcrCommands[] = {
    {"batch-check-layer-availability", "registry-id repository-name layer-digests"},
    {"batch-delete-image", "registry-id repository-name image-ids"},
    {"batch-get-image", "registry-id repository-name image-ids accepted-media-types"},
    {"batch-get-repository-scanning-configuration", "repository-names"},
    {"complete-layer-upload", "registry-id repository-name upload-id layer-digests"},
    {"create-pull-through-cache-rule",
     "ecr-repository-prefix upstream-registry-url registry-id "
     "upstream-registry=ecr|ecr-public|quay|k8s|docker-hub|github-container-registry|azure-"
     "container-registry|gitlab-container-registry|chainguard credential-arn custom-role-arn "
     "upstream-repository-prefix"},
    {"create-repository",
     "registry-id repository-name tags "
     "image-tag-mutability=MUTABLE|IMMUTABLE|IMMUTABLE_WITH_EXCLUSION|MUTABLE_WITH_EXCLUSION "
     "image-tag-mutability-exclusion-filters image-scanning-configuration "
     "encryption-configuration"},
    {"create-repository-creation-template",
     "prefix description encryption-configuration resource-tags "
     "image-tag-mutability=MUTABLE|IMMUTABLE|IMMUTABLE_WITH_EXCLUSION|MUTABLE_WITH_EXCLUSION "
     "image-tag-mutability-exclusion-filters repository-policy lifecycle-policy applied-for "
     "custom-role-arn"},
    {"delete-lifecycle-policy", "registry-id repository-name"},
    {"delete-pull-through-cache-rule", "ecr-repository-prefix registry-id"},
    {"delete-registry-policy", ""},
    {"delete-repository", "registry-id repository-name force!"},
    {"delete-repository-creation-template", "prefix"},
    {"delete-repository-policy", "registry-id repository-name"},
    {"delete-signing-configuration", ""},
    {"deregister-pull-time-update-exclusion", "principal-arn"},
    {"describe-image-replication-status", "repository-name image-id registry-id"},
    {"describe-image-scan-findings",
     "registry-id repository-name image-id starting-token page-size max-items"},
    {"describe-image-signing-status", "repository-name image-id registry-id"},
    {"describe-images",
     "registry-id repository-name image-ids filter starting-token page-size max-items"},
    {"describe-pull-through-cache-rules",
     "registry-id ecr-repository-prefixes starting-token page-size max-items"},
    {"describe-registry", ""},
    {"describe-repositories", "registry-id repository-names starting-token page-size max-items"},
    {"describe-repository-creation-templates", "prefixes starting-token page-size max-items"},
    {"get-account-setting", "name"},
    {"get-authorization-token", "registry-ids"},
    {"get-download-url-for-layer", "registry-id repository-name layer-digest"},
    {"get-lifecycle-policy", "registry-id repository-name"},
    {"get-lifecycle-policy-preview",
     "registry-id repository-name image-ids filter starting-token page-size max-items"},
    {"get-login", "registry-ids include-email!"},
    {"get-login-password", ""},
    {"get-registry-policy", ""},
    {"get-registry-scanning-configuration", ""},
    {"get-repository-policy", "registry-id repository-name"},
    {"get-signing-configuration", ""},
    {"initiate-layer-upload", "registry-id repository-name"},
    {"list-image-referrers",
     "registry-id repository-name subject-id filter next-token max-results"},
    {"list-images", "registry-id repository-name filter starting-token page-size max-items"},
    {"list-pull-time-update-exclusions", "max-results next-token"},
    {"list-tags-for-resource", "resource-arn"},
    {"put-account-setting", "name value"},
    {"put-image",
     "registry-id repository-name image-manifest image-manifest-media-type image-tag image-digest"},
    {"put-image-scanning-configuration",
     "registry-id repository-name image-scanning-configuration"},
    {"put-image-tag-mutability",
     "registry-id repository-name "
     "image-tag-mutability=MUTABLE|IMMUTABLE|IMMUTABLE_WITH_EXCLUSION|MUTABLE_WITH_EXCLUSION "
     "image-tag-mutability-exclusion-filters"},
    {"put-lifecycle-policy", "registry-id repository-name lifecycle-policy-text"},
    {"put-registry-policy", "policy-text"},
    {"put-registry-scanning-configuration", "scan-type=BASIC|ENHANCED rules"},
    {"put-replication-configuration", "replication-configuration"},
    {"put-signing-configuration", "signing-configuration"},
    {"register-pull-time-update-exclusion", "principal-arn"},
    {"set-repository-policy", "registry-id repository-name policy-text force!"},
    {"start-image-scan", "registry-id repository-name image-id"},
    {"start-lifecycle-policy-preview", "registry-id repository-name lifecycle-policy-text"},
    {"tag-resource", "resource-arn tags"},
    {"untag-resource", "resource-arn tag-keys"},
    {"update-image-storage-class",
     "registry-id repository-name image-id target-storage-class=STANDARD|ARCHIVE"},
    {"update-pull-through-cache-rule",
     "registry-id ecr-repository-prefix credential-arn custom-role-arn"},
    {"update-repository-creation-template",
     "prefix description encryption-configuration resource-tags "
     "image-tag-mutability=MUTABLE|IMMUTABLE|IMMUTABLE_WITH_EXCLUSION|MUTABLE_WITH_EXCLUSION "
     "image-tag-mutability-exclusion-filters repository-policy lifecycle-policy applied-for "
     "custom-role-arn"},
    {"upload-layer-part",
     "registry-id repository-name upload-id part-first-byte part-last-byte layer-part-blob"},
    {"validate-pull-through-cache-rule", "ecr-repository-prefix registry-id"},
    {"wait image-scan-complete",
     "registry-id repository-name image-id starting-token page-size max-items"},
    {"wait lifecycle-policy-preview-complete",
     "registry-id repository-name image-ids filter starting-token page-size max-items"},
};

// Running commands in containers is controlled by two ? switches, enable-execute-command? and
// disable-execute-command?, because the opposite is spelled with disable- and not with a no-
// prefix; by contrast enable-ecs-managed-tags! is one entry that stands for both forms. The long
// name= list of account settings is written out four times, in the delete, list, put and
// put-default commands, and the copies must change together. The status lists are not
// interchangeable: list-task-definition-families accepts ACTIVE|INACTIVE|ALL, while
// list-task-definitions accepts ACTIVE|INACTIVE|DELETE_IN_PROGRESS.
constexpr ApiCommand kEcsCommands[] = {
    {"continue-service-deployment", "service-deployment-arn hook-id action=ROLLBACK|CONTINUE"},
    {"create-capacity-provider",
     "name cluster auto-scaling-group-provider managed-instances-provider tags"},
    {"create-cluster",
     "cluster-name tags settings configuration capacity-providers "
     "default-capacity-provider-strategy service-connect-defaults"},
    {"create-daemon",
     "daemon-name cluster-arn daemon-task-definition-arn capacity-provider-arns "
     "deployment-configuration tags propagate-tags=DAEMON|NONE enable-ecs-managed-tags! "
     "enable-execute-command? client-token disable-execute-command?"},
    {"create-express-gateway-service",
     "execution-role-arn infrastructure-role-arn service-name cluster health-check-path "
     "primary-container task-role-arn network-configuration cpu memory scaling-target tags"},
    {"create-service",
     "cluster service-name task-definition availability-zone-rebalancing=ENABLED|DISABLED "
     "load-balancers service-registries desired-count client-token "
     "launch-type=EC2|FARGATE|EXTERNAL|MANAGED_INSTANCES capacity-provider-strategy "
     "platform-version role deployment-configuration placement-constraints placement-strategy "
     "network-configuration health-check-grace-period-seconds scheduling-strategy=REPLICA|DAEMON "
     "deployment-controller tags enable-ecs-managed-tags! "
     "propagate-tags=TASK_DEFINITION|SERVICE|NONE enable-execute-command? "
     "service-connect-configuration volume-configurations vpc-lattice-configurations "
     "disable-execute-command?"},
    {"create-task-set",
     "service cluster external-id task-definition network-configuration load-balancers "
     "service-registries launch-type=EC2|FARGATE|EXTERNAL|MANAGED_INSTANCES "
     "capacity-provider-strategy platform-version scale client-token tags"},
    {"delete-account-setting",
     "name=serviceLongArnFormat|taskLongArnFormat|containerInstanceLongArnFormat|awsvpcTrunking|"
     "containerInsights|fargateFIPSMode|tagResourceAuthorization|fargateTaskRetirementWaitPeriod|"
     "guardDutyActivate|defaultLogDriverMode|fargateEventWindows principal-arn"},
    {"delete-attributes", "cluster attributes"},
    {"delete-capacity-provider", "capacity-provider cluster"},
    {"delete-cluster", "cluster"},
    {"delete-daemon", "daemon-arn"},
    {"delete-daemon-task-definition", "daemon-task-definition"},
    {"delete-express-gateway-service", "service-arn"},
    {"delete-service", "cluster service force!"},
    {"delete-task-definitions", "task-definitions"},
    {"delete-task-set", "cluster service task-set force!"},
    {"deploy",
     "service task-definition codedeploy-appspec cluster codedeploy-application "
     "codedeploy-deployment-group"},
    {"deregister-container-instance", "cluster container-instance force!"},
    {"deregister-task-definition", "task-definition"},
    {"describe-capacity-providers", "capacity-providers cluster include max-results next-token"},
    {"describe-clusters", "clusters include"},
    {"describe-container-instances", "cluster container-instances include"},
    {"describe-daemon", "daemon-arn"},
    {"describe-daemon-deployments", "daemon-deployment-arns"},
    {"describe-daemon-revisions", "daemon-revision-arns"},
    {"describe-daemon-task-definition", "daemon-task-definition"},
    {"describe-express-gateway-service", "service-arn include"},
    {"describe-service-deployments", "service-deployment-arns"},
    {"describe-service-revisions", "service-revision-arns"},
    {"describe-services", "cluster services include"},
    {"describe-task-definition", "task-definition include"},
    {"describe-task-sets", "cluster service task-sets include"},
    {"describe-tasks", "cluster tasks include"},
    {"discover-poll-endpoint", "container-instance cluster"},
    {"execute-command", "cluster container command interactive? task non-interactive?"},
    {"get-task-protection", "cluster tasks"},
    {"list-account-settings",
     "name=serviceLongArnFormat|taskLongArnFormat|containerInstanceLongArnFormat|awsvpcTrunking|"
     "containerInsights|fargateFIPSMode|tagResourceAuthorization|fargateTaskRetirementWaitPeriod|"
     "guardDutyActivate|defaultLogDriverMode|fargateEventWindows value principal-arn "
     "effective-settings! starting-token page-size max-items"},
    {"list-attributes",
     "cluster target-type=container-instance attribute-name attribute-value starting-token "
     "page-size max-items"},
    {"list-clusters", "starting-token page-size max-items"},
    {"list-container-instances",
     "cluster filter status=ACTIVE|DRAINING|REGISTERING|DEREGISTERING|REGISTRATION_FAILED "
     "starting-token page-size max-items"},
    {"list-daemon-deployments", "daemon-arn status created-at max-results next-token"},
    {"list-daemon-task-definitions",
     "family-prefix family revision=LAST_REGISTERED status=ACTIVE|DELETE_IN_PROGRESS|ALL "
     "sort=ASC|DESC next-token max-results"},
    {"list-daemons", "cluster-arn capacity-provider-arns max-results next-token"},
    {"list-service-deployments", "service cluster status created-at next-token max-results"},
    {"list-services",
     "cluster launch-type=EC2|FARGATE|EXTERNAL|MANAGED_INSTANCES "
     "scheduling-strategy=REPLICA|DAEMON resource-management-type=CUSTOMER|ECS starting-token "
     "page-size max-items"},
    {"list-services-by-namespace", "namespace starting-token page-size max-items"},
    {"list-tags-for-resource", "resource-arn"},
    {"list-task-definition-families",
     "family-prefix status=ACTIVE|INACTIVE|ALL starting-token page-size max-items"},
    {"list-task-definitions",
     "family-prefix status=ACTIVE|INACTIVE|DELETE_IN_PROGRESS sort=ASC|DESC starting-token "
     "page-size max-items"},
    {"list-tasks",
     "cluster container-instance family started-by service-name "
     "desired-status=RUNNING|PENDING|STOPPED launch-type=EC2|FARGATE|EXTERNAL|MANAGED_INSTANCES "
     "daemon-name starting-token page-size max-items"},
    {"put-account-setting",
     "name=serviceLongArnFormat|taskLongArnFormat|containerInstanceLongArnFormat|awsvpcTrunking|"
     "containerInsights|fargateFIPSMode|tagResourceAuthorization|fargateTaskRetirementWaitPeriod|"
     "guardDutyActivate|defaultLogDriverMode|fargateEventWindows value principal-arn"},
    {"put-account-setting-default",
     "name=serviceLongArnFormat|taskLongArnFormat|containerInstanceLongArnFormat|awsvpcTrunking|"
     "containerInsights|fargateFIPSMode|tagResourceAuthorization|fargateTaskRetirementWaitPeriod|"
     "guardDutyActivate|defaultLogDriverMode|fargateEventWindows value"},
    {"put-attributes", "cluster attributes"},
    {"put-cluster-capacity-providers",
     "cluster capacity-providers default-capacity-provider-strategy"},
    {"register-container-instance",
     "cluster instance-identity-document instance-identity-document-signature total-resources "
     "version-info container-instance-arn attributes platform-devices tags"},
    {"register-daemon-task-definition",
     "family task-role-arn execution-role-arn container-definitions cpu memory volumes tags"},
    {"register-task-definition",
     "family task-role-arn execution-role-arn network-mode=bridge|host|awsvpc|none "
     "container-definitions volumes placement-constraints requires-compatibilities cpu memory tags "
     "pid-mode=host|task ipc-mode=host|task|none proxy-configuration inference-accelerators "
     "ephemeral-storage runtime-platform enable-fault-injection!"},
    {"run-task",
     "capacity-provider-strategy cluster count enable-ecs-managed-tags! enable-execute-command? "
     "group launch-type=EC2|FARGATE|EXTERNAL|MANAGED_INSTANCES network-configuration overrides "
     "placement-constraints placement-strategy platform-version "
     "propagate-tags=TASK_DEFINITION|SERVICE|NONE reference-id started-by tags task-definition "
     "client-token volume-configurations disable-execute-command?"},
    {"start-task",
     "cluster container-instances enable-ecs-managed-tags! enable-execute-command? group "
     "network-configuration overrides propagate-tags=TASK_DEFINITION|SERVICE|NONE reference-id "
     "started-by tags task-definition volume-configurations disable-execute-command?"},
    {"stop-service-deployment", "service-deployment-arn stop-type=ABORT|ROLLBACK"},
    {"stop-task", "cluster task reason"},
    {"submit-attachment-state-changes", "cluster attachments"},
    {"submit-container-state-change",
     "cluster task container-name runtime-id status exit-code reason network-bindings"},
    {"submit-task-state-change",
     "cluster task status reason containers attachments managed-agents pull-started-at "
     "pull-stopped-at execution-stopped-at"},
    {"tag-resource", "resource-arn tags"},
    {"untag-resource", "resource-arn tag-keys"},
    {"update-capacity-provider",
     "name cluster auto-scaling-group-provider managed-instances-provider"},
    {"update-cluster", "cluster settings configuration service-connect-defaults"},
    {"update-cluster-settings", "cluster settings"},
    {"update-container-agent", "cluster container-instance"},
    {"update-container-instances-state",
     "cluster container-instances "
     "status=ACTIVE|DRAINING|REGISTERING|DEREGISTERING|REGISTRATION_FAILED"},
    {"update-daemon",
     "daemon-arn daemon-task-definition-arn capacity-provider-arns deployment-configuration "
     "propagate-tags=DAEMON|NONE enable-ecs-managed-tags! enable-execute-command? "
     "disable-execute-command?"},
    {"update-express-gateway-service",
     "service-arn execution-role-arn health-check-path primary-container task-role-arn "
     "network-configuration cpu memory scaling-target"},
    {"update-service",
     "cluster service desired-count task-definition capacity-provider-strategy "
     "deployment-configuration availability-zone-rebalancing=ENABLED|DISABLED "
     "network-configuration placement-constraints placement-strategy platform-version "
     "force-new-deployment! health-check-grace-period-seconds deployment-controller "
     "enable-execute-command? enable-ecs-managed-tags! load-balancers "
     "propagate-tags=TASK_DEFINITION|SERVICE|NONE service-registries service-connect-configuration "
     "volume-configurations vpc-lattice-configurations disable-execute-command?"},
    {"update-service-primary-task-set", "cluster service primary-task-set"},
    {"update-task-protection", "cluster tasks protection-enabled! expires-in-minutes"},
    {"update-task-set", "cluster service task-set scale"},
    {"wait daemon-active", "daemon-arn"},
    {"wait daemon-deployment-stopped", "daemon-deployment-arns"},
    {"wait daemon-deployment-successful", "daemon-deployment-arns"},
    {"wait daemon-task-definition-active", "daemon-task-definition"},
    {"wait daemon-task-definition-deleted", "daemon-task-definition"},
    {"wait services-inactive", "cluster services include"},
    {"wait services-stable", "cluster services include"},
    {"wait tasks-running", "cluster tasks include"},
    {"wait tasks-stopped", "cluster tasks include"},
};

// Paging options come in two forms here. Most list commands take max-items with starting-token and
// page-size, which the aws tool uses when it pages by itself, while a few, such as
// list-delegation-requests and get-service-last-accessed-details, take the service's own marker.
// In create-virtual-mfa-device, outfile is an ordinary named option, unlike the <outfile entries
// in the lambda and s3api tables. The sort-key list breaks inside a value:
// LAST_AUTHENTICATED_TIME_ and ASCENDING sit in two literals and join to one word, so no space may
// go between them. Tagging commands take tags, but the untag ones take tag-keys.
constexpr ApiCommand kIamCommands[] = {
    {"accept-delegation-request", "delegation-request-id"},
    {"add-client-id-to-open-id-connect-provider", "open-id-connect-provider-arn client-id"},
    {"add-role-to-instance-profile", "instance-profile-name role-name"},
    {"add-user-to-group", "group-name user-name"},
    {"associate-delegation-request", "delegation-request-id"},
    {"attach-group-policy", "group-name policy-arn"},
    {"attach-role-policy", "role-name policy-arn"},
    {"attach-user-policy", "user-name policy-arn"},
    {"change-password", "old-password new-password"},
    {"create-access-key", "user-name"},
    {"create-account-alias", "account-alias"},
    {"create-delegation-request",
     "owner-account-id description permissions request-message requestor-workflow-id redirect-url "
     "notification-channel session-duration only-send-by-owner!"},
    {"create-group", "path group-name"},
    {"create-instance-profile", "instance-profile-name path tags"},
    {"create-login-profile", "user-name password password-reset-required!"},
    {"create-open-id-connect-provider", "url client-id-list thumbprint-list tags"},
    {"create-policy", "policy-name path policy-document description tags"},
    {"create-policy-version", "policy-arn policy-document set-as-default!"},
    {"create-role",
     "path role-name assume-role-policy-document description max-session-duration "
     "permissions-boundary tags"},
    {"create-saml-provider",
     "saml-metadata-document name tags assertion-encryption-mode=Required|Allowed add-private-key"},
    {"create-service-linked-role", "aws-service-name description custom-suffix"},
    {"create-service-specific-credential", "user-name service-name credential-age-days"},
    {"create-user", "path user-name permissions-boundary tags"},
    {"create-virtual-mfa-device",
     "path virtual-mfa-device-name tags outfile bootstrap-method=QRCodePNG|Base32StringSeed"},
    {"deactivate-mfa-device", "user-name serial-number"},
    {"delete-access-key", "user-name access-key-id"},
    {"delete-account-alias", "account-alias"},
    {"delete-account-password-policy", ""},
    {"delete-group", "group-name"},
    {"delete-group-policy", "group-name policy-name"},
    {"delete-instance-profile", "instance-profile-name"},
    {"delete-login-profile", "user-name"},
    {"delete-open-id-connect-provider", "open-id-connect-provider-arn"},
    {"delete-policy", "policy-arn"},
    {"delete-policy-version", "policy-arn version-id"},
    {"delete-role", "role-name"},
    {"delete-role-permissions-boundary", "role-name"},
    {"delete-role-policy", "role-name policy-name"},
    {"delete-saml-provider", "saml-provider-arn"},
    {"delete-server-certificate", "server-certificate-name"},
    {"delete-service-linked-role", "role-name"},
    {"delete-service-specific-credential", "user-name service-specific-credential-id"},
    {"delete-signing-certificate", "user-name certificate-id"},
    {"delete-ssh-public-key", "user-name ssh-public-key-id"},
    {"delete-user", "user-name"},
    {"delete-user-permissions-boundary", "user-name"},
    {"delete-user-policy", "user-name policy-name"},
    {"delete-virtual-mfa-device", "serial-number"},
    {"detach-group-policy", "group-name policy-arn"},
    {"detach-role-policy", "role-name policy-arn"},
    {"detach-user-policy", "user-name policy-arn"},
    {"disable-organizations-root-credentials-management", ""},
    {"disable-organizations-root-sessions", ""},
    {"disable-outbound-web-identity-federation", ""},
    {"enable-mfa-device", "user-name serial-number authentication-code1 authentication-code2"},
    {"enable-organizations-root-credentials-management", ""},
    {"enable-organizations-root-sessions", ""},
    {"enable-outbound-web-identity-federation", ""},
    {"generate-credential-report", ""},
    {"generate-organizations-access-report", "entity-path organizations-policy-id"},
    {"generate-service-last-accessed-details", "arn granularity=SERVICE_LEVEL|ACTION_LEVEL"},
    {"get-access-key-last-used", "access-key-id"},
    {"get-account-authorization-details", "filter max-items starting-token page-size"},
    {"get-account-password-policy", ""},
    {"get-account-summary", ""},
    {"get-context-keys-for-custom-policy", "policy-input-list"},
    {"get-context-keys-for-principal-policy", "policy-source-arn policy-input-list"},
    {"get-credential-report", ""},
    {"get-delegation-request", "delegation-request-id delegation-permission-check!"},
    {"get-group", "group-name max-items starting-token page-size"},
    {"get-group-policy", "group-name policy-name"},
    {"get-human-readable-summary", "entity-arn locale"},
    {"get-instance-profile", "instance-profile-name"},
    {"get-login-profile", "user-name"},
    {"get-mfa-device", "serial-number user-name"},
    {"get-open-id-connect-provider", "open-id-connect-provider-arn"},
    {"get-organizations-access-report",
     "job-id max-items marker "
     "sort-key=SERVICE_NAMESPACE_ASCENDING|SERVICE_NAMESPACE_DESCENDING|LAST_AUTHENTICATED_TIME_"
     "ASCENDING|LAST_AUTHENTICATED_TIME_DESCENDING"},
    {"get-outbound-web-identity-federation-info", ""},
    {"get-policy", "policy-arn"},
    {"get-policy-version", "policy-arn version-id"},
    {"get-role", "role-name"},
    {"get-role-policy", "role-name policy-name"},
    {"get-saml-provider", "saml-provider-arn"},
    {"get-server-certificate", "server-certificate-name"},
    {"get-service-last-accessed-details", "job-id max-items marker"},
    {"get-service-last-accessed-details-with-entities",
     "job-id service-namespace max-items marker"},
    {"get-service-linked-role-deletion-status", "deletion-task-id"},
    {"get-ssh-public-key", "user-name ssh-public-key-id encoding=SSH|PEM"},
    {"get-user", "user-name"},
    {"get-user-policy", "user-name policy-name"},
    {"list-access-keys", "user-name max-items starting-token page-size"},
    {"list-account-aliases", "max-items starting-token page-size"},
    {"list-attached-group-policies", "group-name path-prefix max-items starting-token page-size"},
    {"list-attached-role-policies", "role-name path-prefix max-items starting-token page-size"},
    {"list-attached-user-policies", "user-name path-prefix max-items starting-token page-size"},
    {"list-delegation-requests", "owner-id marker max-items"},
    {"list-entities-for-policy",
     "policy-arn entity-filter=User|Role|Group|LocalManagedPolicy|AWSManagedPolicy path-prefix "
     "policy-usage-filter=PermissionsPolicy|PermissionsBoundary max-items starting-token "
     "page-size"},
    {"list-group-policies", "group-name max-items starting-token page-size"},
    {"list-groups", "path-prefix max-items starting-token page-size"},
    {"list-groups-for-user", "user-name max-items starting-token page-size"},
    {"list-instance-profile-tags", "instance-profile-name max-items starting-token page-size"},
    {"list-instance-profiles", "path-prefix max-items starting-token page-size"},
    {"list-instance-profiles-for-role", "role-name max-items starting-token page-size"},
    {"list-mfa-device-tags", "serial-number max-items starting-token page-size"},
    {"list-mfa-devices", "user-name max-items starting-token page-size"},
    {"list-open-id-connect-provider-tags",
     "open-id-connect-provider-arn max-items starting-token page-size"},
    {"list-open-id-connect-providers", ""},
    {"list-organizations-features", ""},
    {"list-policies",
     "scope=All|AWS|Local only-attached! path-prefix "
     "policy-usage-filter=PermissionsPolicy|PermissionsBoundary max-items starting-token "
     "page-size"},
    {"list-policies-granting-service-access", "marker arn service-namespaces"},
    {"list-policy-tags", "policy-arn max-items starting-token page-size"},
    {"list-policy-versions", "policy-arn max-items starting-token page-size"},
    {"list-role-policies", "role-name max-items starting-token page-size"},
    {"list-role-tags", "role-name max-items starting-token page-size"},
    {"list-roles", "path-prefix max-items starting-token page-size"},
    {"list-saml-provider-tags", "saml-provider-arn max-items starting-token page-size"},
    {"list-saml-providers", ""},
    {"list-server-certificate-tags", "server-certificate-name max-items starting-token page-size"},
    {"list-server-certificates", "path-prefix max-items starting-token page-size"},
    {"list-service-specific-credentials", "user-name service-name all-users! marker max-items"},
    {"list-signing-certificates", "user-name max-items starting-token page-size"},
    {"list-ssh-public-keys", "user-name max-items starting-token page-size"},
    {"list-user-policies", "user-name max-items starting-token page-size"},
    {"list-user-tags", "user-name max-items starting-token page-size"},
    {"list-users", "path-prefix max-items starting-token page-size"},
    {"list-virtual-mfa-devices",
     "assignment-status=Assigned|Unassigned|Any max-items starting-token page-size"},
    {"put-group-policy", "group-name policy-name policy-document"},
    {"put-role-permissions-boundary", "role-name permissions-boundary"},
    {"put-role-policy", "role-name policy-name policy-document"},
    {"put-user-permissions-boundary", "user-name permissions-boundary"},
    {"put-user-policy", "user-name policy-name policy-document"},
    {"reject-delegation-request", "delegation-request-id notes"},
    {"remove-client-id-from-open-id-connect-provider", "open-id-connect-provider-arn client-id"},
    {"remove-role-from-instance-profile", "instance-profile-name role-name"},
    {"remove-user-from-group", "group-name user-name"},
    {"reset-service-specific-credential", "user-name service-specific-credential-id"},
    {"resync-mfa-device", "user-name serial-number authentication-code1 authentication-code2"},
    {"send-delegation-token", "delegation-request-id"},
    {"set-default-policy-version", "policy-arn version-id"},
    {"set-security-token-service-preferences", "global-endpoint-token-version=v1Token|v2Token"},
    {"simulate-custom-policy",
     "policy-input-list permissions-boundary-policy-input-list action-names resource-arns "
     "resource-policy resource-owner caller-arn context-entries resource-handling-option max-items "
     "starting-token page-size"},
    {"simulate-principal-policy",
     "policy-source-arn policy-input-list permissions-boundary-policy-input-list action-names "
     "resource-arns resource-policy resource-owner caller-arn context-entries "
     "resource-handling-option max-items starting-token page-size"},
    {"tag-instance-profile", "instance-profile-name tags"},
    {"tag-mfa-device", "serial-number tags"},
    {"tag-open-id-connect-provider", "open-id-connect-provider-arn tags"},
    {"tag-policy", "policy-arn tags"},
    {"tag-role", "role-name tags"},
    {"tag-saml-provider", "saml-provider-arn tags"},
    {"tag-server-certificate", "server-certificate-name tags"},
    {"tag-user", "user-name tags"},
    {"untag-instance-profile", "instance-profile-name tag-keys"},
    {"untag-mfa-device", "serial-number tag-keys"},
    {"untag-open-id-connect-provider", "open-id-connect-provider-arn tag-keys"},
    {"untag-policy", "policy-arn tag-keys"},
    {"untag-role", "role-name tag-keys"},
    {"untag-saml-provider", "saml-provider-arn tag-keys"},
    {"untag-server-certificate", "server-certificate-name tag-keys"},
    {"untag-user", "user-name tag-keys"},
    {"update-access-key", "user-name access-key-id status=Active|Inactive|Expired"},
    {"update-account-password-policy",
     "minimum-password-length require-symbols! require-numbers! require-uppercase-characters! "
     "require-lowercase-characters! allow-users-to-change-password! max-password-age "
     "password-reuse-prevention hard-expiry!"},
    {"update-assume-role-policy", "role-name policy-document"},
    {"update-delegation-request", "delegation-request-id notes"},
    {"update-group", "group-name new-path new-group-name"},
    {"update-login-profile", "user-name password password-reset-required!"},
    {"update-open-id-connect-provider-thumbprint", "open-id-connect-provider-arn thumbprint-list"},
    {"update-role", "role-name description max-session-duration"},
    {"update-role-description", "role-name description"},
    {"update-saml-provider",
     "saml-metadata-document saml-provider-arn assertion-encryption-mode=Required|Allowed "
     "add-private-key remove-private-key"},
    {"update-server-certificate", "server-certificate-name new-path new-server-certificate-name"},
    {"update-service-specific-credential",
     "user-name service-specific-credential-id status=Active|Inactive|Expired"},
    {"update-signing-certificate", "user-name certificate-id status=Active|Inactive|Expired"},
    {"update-ssh-public-key", "user-name ssh-public-key-id status=Active|Inactive|Expired"},
    {"update-user", "user-name new-path new-user-name"},
    {"upload-server-certificate",
     "path server-certificate-name certificate-body private-key certificate-chain tags"},
    {"upload-signing-certificate", "user-name certificate-body"},
    {"upload-ssh-public-key", "user-name ssh-public-key-body"},
    {"wait instance-profile-exists", "instance-profile-name"},
    {"wait policy-exists", "policy-arn"},
    {"wait role-exists", "role-name"},
    {"wait user-exists", "user-name"},
};

// The leading < in invoke's <outfile sets it apart from the named options: the aws tool takes that
// file as a bare argument, without dashes, and writes the response payload to it. An option's
// values depend on the command: function-version accepts just ALL in list-functions, but in
// create-alias and list-aliases it has no value list, as any version may be given. A list with one
// value, such as publish-to=LATEST_PUBLISHED, still uses the = form, so the value can be offered.
// The -v2 waiters are commands of their own and repeat the option string of the waiters they
// resemble.
constexpr ApiCommand kLambdaCommands[] = {
    {"add-layer-version-permission",
     "layer-name version-number statement-id action principal organization-id revision-id"},
    {"add-permission",
     "function-name statement-id action principal source-arn source-account event-source-token "
     "qualifier revision-id principal-org-id function-url-auth-type=NONE|AWS_IAM "
     "invoked-via-function-url!"},
    {"checkpoint-durable-execution", "durable-execution-arn checkpoint-token updates client-token"},
    {"create-alias", "function-name name function-version description routing-config"},
    {"create-capacity-provider",
     "capacity-provider-name vpc-config permissions-config instance-requirements "
     "capacity-provider-scaling-config kms-key-arn tags"},
    {"create-code-signing-config", "description allowed-publishers code-signing-policies tags"},
    {"create-event-source-mapping",
     "event-source-arn function-name enabled! batch-size filter-criteria "
     "maximum-batching-window-in-seconds parallelization-factor "
     "starting-position=TRIM_HORIZON|LATEST|AT_TIMESTAMP starting-position-timestamp "
     "destination-config maximum-record-age-in-seconds bisect-batch-on-function-error! "
     "maximum-retry-attempts tags tumbling-window-in-seconds topics queues "
     "source-access-configurations self-managed-event-source function-response-types "
     "amazon-managed-kafka-event-source-config self-managed-kafka-event-source-config "
     "scaling-config document-db-event-source-config kms-key-arn metrics-config logging-config "
     "provisioned-poller-config"},
    {"create-function",
     "function-name runtime role handler code description timeout memory-size publish! vpc-config "
     "package-type=Zip|Image dead-letter-config environment kms-key-arn tracing-config tags layers "
     "file-system-configs image-config code-signing-config-arn architectures ephemeral-storage "
     "snap-start logging-config capacity-provider-config publish-to=LATEST_PUBLISHED "
     "durable-config tenancy-config zip-file"},
    {"create-function-url-config",
     "function-name qualifier auth-type=NONE|AWS_IAM cors invoke-mode=BUFFERED|RESPONSE_STREAM"},
    {"delete-alias", "function-name name"},
    {"delete-capacity-provider", "capacity-provider-name"},
    {"delete-code-signing-config", "code-signing-config-arn"},
    {"delete-event-source-mapping", "uuid"},
    {"delete-function", "function-name qualifier"},
    {"delete-function-code-signing-config", "function-name"},
    {"delete-function-concurrency", "function-name"},
    {"delete-function-event-invoke-config", "function-name qualifier"},
    {"delete-function-url-config", "function-name qualifier"},
    {"delete-layer-version", "layer-name version-number"},
    {"delete-provisioned-concurrency-config", "function-name qualifier"},
    {"get-account-settings", ""},
    {"get-alias", "function-name name"},
    {"get-capacity-provider", "capacity-provider-name"},
    {"get-code-signing-config", "code-signing-config-arn"},
    {"get-durable-execution", "durable-execution-arn"},
    {"get-durable-execution-history",
     "durable-execution-arn include-execution-data! max-items reverse-order! starting-token "
     "page-size"},
    {"get-durable-execution-state",
     "durable-execution-arn checkpoint-token max-items starting-token page-size"},
    {"get-event-source-mapping", "uuid"},
    {"get-function", "function-name qualifier"},
    {"get-function-code-signing-config", "function-name"},
    {"get-function-concurrency", "function-name"},
    {"get-function-configuration", "function-name qualifier"},
    {"get-function-event-invoke-config", "function-name qualifier"},
    {"get-function-recursion-config", "function-name"},
    {"get-function-scaling-config", "function-name qualifier"},
    {"get-function-url-config", "function-name qualifier"},
    {"get-layer-version", "layer-name version-number"},
    {"get-layer-version-by-arn", "arn"},
    {"get-layer-version-policy", "layer-name version-number"},
    {"get-policy", "function-name qualifier"},
    {"get-provisioned-concurrency-config", "function-name qualifier"},
    {"get-runtime-management-config", "function-name qualifier"},
    {"invoke",
     "function-name invocation-type=Event|RequestResponse|DryRun log-type=None|Tail client-context "
     "durable-execution-name payload qualifier tenant-id <outfile"},
    {"invoke-async", "function-name invoke-args"},
    {"list-aliases", "function-name function-version max-items starting-token page-size"},
    {"list-capacity-providers",
     "state=Pending|Active|Failed|Deleting max-items starting-token page-size"},
    {"list-code-signing-configs", "max-items starting-token page-size"},
    {"list-durable-executions-by-function",
     "function-name qualifier durable-execution-name statuses started-after started-before "
     "reverse-order! max-items starting-token page-size"},
    {"list-event-source-mappings",
     "event-source-arn function-name max-items starting-token page-size"},
    {"list-function-event-invoke-configs", "function-name max-items starting-token page-size"},
    {"list-function-url-configs", "function-name max-items starting-token page-size"},
    {"list-function-versions-by-capacity-provider",
     "capacity-provider-name max-items starting-token page-size"},
    {"list-functions", "master-region function-version=ALL max-items starting-token page-size"},
    {"list-functions-by-code-signing-config",
     "code-signing-config-arn max-items starting-token page-size"},
    {"list-layer-versions",
     "compatible-runtime layer-name max-items compatible-architecture=x86_64|arm64 starting-token "
     "page-size"},
    {"list-layers",
     "compatible-runtime max-items compatible-architecture=x86_64|arm64 starting-token page-size"},
    {"list-provisioned-concurrency-configs", "function-name max-items starting-token page-size"},
    {"list-tags", "resource"},
    {"list-versions-by-function", "function-name max-items starting-token page-size"},
    {"publish-layer-version",
     "layer-name description content compatible-runtimes license-info compatible-architectures "
     "zip-file"},
    {"publish-version",
     "function-name code-sha256 description revision-id publish-to=LATEST_PUBLISHED"},
    {"put-function-code-signing-config", "code-signing-config-arn function-name"},
    {"put-function-concurrency", "function-name reserved-concurrent-executions"},
    {"put-function-event-invoke-config",
     "function-name qualifier maximum-retry-attempts maximum-event-age-in-seconds "
     "destination-config"},
    {"put-function-recursion-config", "function-name recursive-loop=Allow|Terminate"},
    {"put-function-scaling-config", "function-name qualifier function-scaling-config"},
    {"put-provisioned-concurrency-config",
     "function-name qualifier provisioned-concurrent-executions"},
    {"put-runtime-management-config",
     "function-name qualifier update-runtime-on=Auto|Manual|FunctionUpdate runtime-version-arn"},
    {"remove-layer-version-permission", "layer-name version-number statement-id revision-id"},
    {"remove-permission", "function-name statement-id qualifier revision-id"},
    {"send-durable-execution-callback-failure", "callback-id error"},
    {"send-durable-execution-callback-heartbeat", "callback-id"},
    {"send-durable-execution-callback-success", "callback-id result"},
    {"stop-durable-execution", "durable-execution-arn error"},
    {"tag-resource", "resource tags"},
    {"untag-resource", "resource tag-keys"},
    {"update-alias", "function-name name function-version description routing-config revision-id"},
    {"update-capacity-provider", "capacity-provider-name capacity-provider-scaling-config"},
    {"update-code-signing-config",
     "code-signing-config-arn description allowed-publishers code-signing-policies"},
    {"update-event-source-mapping",
     "uuid function-name enabled! batch-size filter-criteria maximum-batching-window-in-seconds "
     "destination-config maximum-record-age-in-seconds bisect-batch-on-function-error! "
     "maximum-retry-attempts parallelization-factor source-access-configurations "
     "tumbling-window-in-seconds function-response-types scaling-config "
     "amazon-managed-kafka-event-source-config self-managed-kafka-event-source-config "
     "document-db-event-source-config kms-key-arn metrics-config logging-config "
     "provisioned-poller-config"},
    {"update-function-code",
     "function-name zip-file s3-bucket s3-key s3-object-version image-uri publish! dry-run! "
     "revision-id architectures source-kms-key-arn publish-to=LATEST_PUBLISHED"},
    {"update-function-configuration",
     "function-name role handler description timeout memory-size vpc-config environment runtime "
     "dead-letter-config kms-key-arn tracing-config revision-id layers file-system-configs "
     "image-config ephemeral-storage snap-start logging-config capacity-provider-config "
     "durable-config"},
    {"update-function-event-invoke-config",
     "function-name qualifier maximum-retry-attempts maximum-event-age-in-seconds "
     "destination-config"},
    {"update-function-url-config",
     "function-name qualifier auth-type=NONE|AWS_IAM cors invoke-mode=BUFFERED|RESPONSE_STREAM"},
    {"wait function-active", "function-name qualifier"},
    {"wait function-active-v2", "function-name qualifier"},
    {"wait function-exists", "function-name qualifier"},
    {"wait function-updated", "function-name qualifier"},
    {"wait function-updated-v2", "function-name qualifier"},
    {"wait published-version-active", "function-name qualifier"},
};

// The policy-type list appears in the delete, describe and put account-policy commands, and in
// each copy a literal ends in TRANSFORMER_ and the next starts with POLICY, giving
// TRANSFORMER_POLICY; a space at that break would split the value. The two untag commands differ:
// untag-log-group takes tags, while untag-resource takes tag-keys. Paging also varies by command,
// so the options can't be copied across: get-log-events has next-token and limit,
// filter-log-events has starting-token, page-size and max-items, and get-query-results mixes
// next-token with max-items.
constexpr ApiCommand kLogsCommands[] = {
    {"associate-kms-key", "log-group-name kms-key-id resource-identifier"},
    {"associate-source-to-s3-table-integration", "integration-arn data-source"},
    {"cancel-export-task", "task-id"},
    {"cancel-import-task", "import-id"},
    {"create-delivery",
     "delivery-source-name delivery-destination-arn record-fields field-delimiter "
     "s3-delivery-configuration tags"},
    {"create-export-task",
     "task-name log-group-name log-stream-name-prefix from to destination destination-prefix"},
    {"create-import-task", "import-source-arn import-role-arn import-filter"},
    {"create-log-anomaly-detector",
     "log-group-arn-list detector-name "
     "evaluation-frequency=ONE_MIN|FIVE_MIN|TEN_MIN|FIFTEEN_MIN|THIRTY_MIN|ONE_HOUR filter-pattern "
     "kms-key-id anomaly-visibility-time tags"},
    {"create-log-group",
     "log-group-name kms-key-id tags log-group-class=STANDARD|INFREQUENT_ACCESS|DELIVERY "
     "deletion-protection-enabled!"},
    {"create-log-stream", "log-group-name log-stream-name"},
    {"create-lookup-table", "lookup-table-name description table-body kms-key-id tags"},
    {"create-scheduled-query",
     "name description query-language=CWLI|SQL|PPL query-string log-group-identifiers "
     "schedule-expression timezone start-time-offset destination-configuration schedule-start-time "
     "schedule-end-time execution-role-arn state=ENABLED|DISABLED tags"},
    {"delete-account-policy",
     "policy-name "
     "policy-type=DATA_PROTECTION_POLICY|SUBSCRIPTION_FILTER_POLICY|FIELD_INDEX_POLICY|TRANSFORMER_"
     "POLICY|METRIC_EXTRACTION_POLICY"},
    {"delete-data-protection-policy", "log-group-identifier"},
    {"delete-delivery", "id"},
    {"delete-delivery-destination", "name"},
    {"delete-delivery-destination-policy", "delivery-destination-name"},
    {"delete-delivery-source", "name"},
    {"delete-destination", "destination-name"},
    {"delete-index-policy", "log-group-identifier"},
    {"delete-integration", "integration-name force!"},
    {"delete-log-anomaly-detector", "anomaly-detector-arn"},
    {"delete-log-group", "log-group-name"},
    {"delete-log-stream", "log-group-name log-stream-name"},
    {"delete-lookup-table", "lookup-table-arn"},
    {"delete-metric-filter", "log-group-name filter-name"},
    {"delete-query-definition", "query-definition-id"},
    {"delete-resource-policy", "policy-name resource-arn expected-revision-id"},
    {"delete-retention-policy", "log-group-name"},
    {"delete-scheduled-query", "identifier"},
    {"delete-subscription-filter", "log-group-name filter-name"},
    {"delete-transformer", "log-group-identifier"},
    {"describe-account-policies",
     "policy-type=DATA_PROTECTION_POLICY|SUBSCRIPTION_FILTER_POLICY|FIELD_INDEX_POLICY|TRANSFORMER_"
     "POLICY|METRIC_EXTRACTION_POLICY policy-name account-identifiers next-token"},
    {"describe-configuration-templates",
     "service log-types resource-types delivery-destination-types starting-token page-size "
     "max-items"},
    {"describe-deliveries", "starting-token page-size max-items"},
    {"describe-delivery-destinations", "starting-token page-size max-items"},
    {"describe-delivery-sources", "starting-token page-size max-items"},
    {"describe-destinations", "destination-name-prefix starting-token page-size max-items"},
    {"describe-export-tasks",
     "task-id status-code=CANCELLED|COMPLETED|FAILED|PENDING|PENDING_CANCEL|RUNNING starting-token "
     "page-size max-items"},
    {"describe-field-indexes", "log-group-identifiers next-token"},
    {"describe-import-task-batches", "import-id batch-import-status limit next-token"},
    {"describe-import-tasks",
     "import-id import-status=IN_PROGRESS|CANCELLED|COMPLETED|FAILED import-source-arn limit "
     "next-token"},
    {"describe-index-policies", "log-group-identifiers next-token"},
    {"describe-log-groups",
     "account-identifiers log-group-name-prefix log-group-name-pattern include-linked-accounts! "
     "log-group-class=STANDARD|INFREQUENT_ACCESS|DELIVERY log-group-identifiers starting-token "
     "page-size max-items"},
    {"describe-log-streams",
     "log-group-name log-group-identifier log-stream-name-prefix "
     "order-by=LogStreamName|LastEventTime descending! starting-token page-size max-items"},
    {"describe-lookup-tables", "lookup-table-name-prefix max-results next-token"},
    {"describe-metric-filters",
     "log-group-name filter-name-prefix metric-name metric-namespace starting-token page-size "
     "max-items"},
    {"describe-queries",
     "log-group-name status=Scheduled|Running|Complete|Failed|Cancelled|Timeout|Unknown "
     "query-language=CWLI|SQL|PPL starting-token page-size max-items"},
    {"describe-query-definitions",
     "query-language=CWLI|SQL|PPL query-definition-name-prefix max-results next-token"},
    {"describe-resource-policies",
     "resource-arn policy-scope=ACCOUNT|RESOURCE starting-token page-size max-items"},
    {"describe-subscription-filters",
     "log-group-name filter-name-prefix starting-token page-size max-items"},
    {"disassociate-kms-key", "log-group-name resource-identifier"},
    {"disassociate-source-from-s3-table-integration", "identifier"},
    {"filter-log-events",
     "log-group-name log-group-identifier log-stream-names log-stream-name-prefix start-time "
     "end-time filter-pattern interleaved! unmask! starting-token page-size max-items"},
    {"get-data-protection-policy", "log-group-identifier"},
    {"get-delivery", "id"},
    {"get-delivery-destination", "name"},
    {"get-delivery-destination-policy", "delivery-destination-name"},
    {"get-delivery-source", "name"},
    {"get-integration", "integration-name"},
    {"get-log-anomaly-detector", "anomaly-detector-arn"},
    {"get-log-events",
     "log-group-name log-group-identifier log-stream-name start-time end-time next-token limit "
     "start-from-head! unmask!"},
    {"get-log-fields", "data-source-name data-source-type"},
    {"get-log-group-fields", "log-group-name time log-group-identifier"},
    {"get-log-record", "log-record-pointer unmask!"},
    {"get-lookup-table", "lookup-table-arn"},
    {"get-query-results", "query-id next-token max-items"},
    {"get-scheduled-query", "identifier"},
    {"get-scheduled-query-history",
     "identifier start-time end-time execution-statuses starting-token page-size max-items"},
    {"get-transformer", "log-group-identifier"},
    {"list-aggregate-log-group-summaries",
     "account-identifiers include-linked-accounts! "
     "log-group-class=STANDARD|INFREQUENT_ACCESS|DELIVERY log-group-name-pattern data-sources "
     "group-by=DATA_SOURCE_NAME_TYPE_AND_FORMAT|DATA_SOURCE_NAME_AND_TYPE starting-token page-size "
     "max-items"},
    {"list-anomalies",
     "anomaly-detector-arn suppression-state=SUPPRESSED|UNSUPPRESSED starting-token page-size "
     "max-items"},
    {"list-integrations",
     "integration-name-prefix integration-type=OPENSEARCH "
     "integration-status=PROVISIONING|ACTIVE|FAILED"},
    {"list-log-anomaly-detectors", "filter-log-group-arn starting-token page-size max-items"},
    {"list-log-groups",
     "log-group-name-pattern log-group-class=STANDARD|INFREQUENT_ACCESS|DELIVERY "
     "include-linked-accounts! account-identifiers next-token limit data-sources field-index-names "
     "log-group-tags"},
    {"list-log-groups-for-query", "query-id starting-token page-size max-items"},
    {"list-scheduled-queries", "state=ENABLED|DISABLED starting-token page-size max-items"},
    {"list-sources-for-s3-table-integration", "integration-arn starting-token page-size max-items"},
    {"list-tags-for-resource", "resource-arn"},
    {"list-tags-log-group", "log-group-name"},
    {"put-account-policy",
     "policy-name policy-document "
     "policy-type=DATA_PROTECTION_POLICY|SUBSCRIPTION_FILTER_POLICY|FIELD_INDEX_POLICY|TRANSFORMER_"
     "POLICY|METRIC_EXTRACTION_POLICY scope=ALL selection-criteria"},
    {"put-bearer-token-authentication",
     "log-group-identifier bearer-token-authentication-enabled!"},
    {"put-data-protection-policy", "log-group-identifier policy-document"},
    {"put-delivery-destination",
     "name output-format=json|plain|w3c|raw|parquet delivery-destination-configuration "
     "delivery-destination-type=S3|CWL|FH|XRAY tags"},
    {"put-delivery-destination-policy", "delivery-destination-name delivery-destination-policy"},
    {"put-delivery-source", "name resource-arn log-type tags delivery-source-configuration"},
    {"put-destination", "destination-name target-arn role-arn tags"},
    {"put-destination-policy", "destination-name access-policy force-update!"},
    {"put-index-policy", "log-group-identifier policy-document"},
    {"put-integration", "integration-name resource-config integration-type=OPENSEARCH"},
    {"put-log-events", "log-group-name log-stream-name log-events sequence-token entity"},
    {"put-log-group-deletion-protection", "log-group-identifier deletion-protection-enabled!"},
    {"put-metric-filter",
     "log-group-name filter-name filter-pattern metric-transformations apply-on-transformed-logs! "
     "field-selection-criteria emit-system-field-dimensions"},
    {"put-query-definition",
     "query-language=CWLI|SQL|PPL name query-definition-id log-group-names query-string "
     "client-token parameters"},
    {"put-resource-policy", "policy-name policy-document resource-arn expected-revision-id"},
    {"put-retention-policy", "log-group-name retention-in-days"},
    {"put-subscription-filter",
     "log-group-name filter-name filter-pattern destination-arn role-arn "
     "distribution=Random|ByLogStream apply-on-transformed-logs! field-selection-criteria "
     "emit-system-fields"},
    {"put-transformer", "log-group-identifier transformer-config"},
    {"start-live-tail",
     "log-group-identifiers log-stream-names log-stream-name-prefixes log-event-filter-pattern"},
    {"start-query",
     "query-language=CWLI|SQL|PPL log-group-name log-group-names log-group-identifiers start-time "
     "end-time query-string limit"},
    {"stop-query", "query-id"},
    {"tag-log-group", "log-group-name tags"},
    {"tag-resource", "resource-arn tags"},
    {"test-metric-filter", "filter-pattern log-event-messages"},
    {"test-transformer", "transformer-config log-event-messages"},
    {"untag-log-group", "log-group-name tags"},
    {"untag-resource", "resource-arn tag-keys"},
    {"update-anomaly",
     "anomaly-id pattern-id anomaly-detector-arn suppression-type=LIMITED|INFINITE "
     "suppression-period baseline!"},
    {"update-delivery-configuration", "id record-fields field-delimiter s3-delivery-configuration"},
    {"update-log-anomaly-detector",
     "anomaly-detector-arn "
     "evaluation-frequency=ONE_MIN|FIVE_MIN|TEN_MIN|FIFTEEN_MIN|THIRTY_MIN|ONE_HOUR filter-pattern "
     "anomaly-visibility-time enabled!"},
    {"update-lookup-table", "lookup-table-arn description table-body kms-key-id"},
    {"update-scheduled-query",
     "identifier description query-language=CWLI|SQL|PPL query-string log-group-identifiers "
     "schedule-expression timezone start-time-offset destination-configuration schedule-start-time "
     "schedule-end-time execution-role-arn state=ENABLED|DISABLED"},
};

// Values may contain colons, as in server-side-encryption=AES256|aws:kms|aws:kms:dsse, so a colon
// is part of a value and never a separator. The acl list has two lengths: create-bucket and
// put-bucket-acl stop at authenticated-read, while the object commands go on to aws-exec-read,
// bucket-owner-read and bucket-owner-full-control. Option names keep the tool's own hyphens, so
// the option is checksum-crc32-c although the algorithm value is CRC32C. The checksum-algorithm
// list is repeated in full in each command that takes it, and a new algorithm means editing every
// copy. Here get-object ends in <outfile, but head-object, which returns no body, does not.
constexpr ApiCommand kS3apiCommands[] = {
    {"abort-multipart-upload",
     "bucket key upload-id request-payer=requester expected-bucket-owner if-match-initiated-time"},
    {"complete-multipart-upload",
     "bucket key multipart-upload upload-id checksum-crc32 checksum-crc32-c checksum-crc64-nvme "
     "checksum-sha1 checksum-sha256 checksum-sha512 checksum-md5 checksum-xxhash64 "
     "checksum-xxhash3 checksum-xxhash128 checksum-type=COMPOSITE|FULL_OBJECT mpu-object-size "
     "request-payer=requester expected-bucket-owner if-match if-none-match sse-customer-algorithm "
     "sse-customer-key sse-customer-key-md5"},
    {"copy-object",
     "acl=private|public-read|public-read-write|authenticated-read|aws-exec-read|bucket-owner-read|"
     "bucket-owner-full-control bucket cache-control "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "content-disposition content-encoding content-language content-type copy-source "
     "copy-source-if-match copy-source-if-modified-since copy-source-if-none-match "
     "copy-source-if-unmodified-since expires grant-full-control grant-read grant-read-acp "
     "grant-write-acp if-match if-none-match key metadata metadata-directive=COPY|REPLACE "
     "tagging-directive=COPY|REPLACE server-side-encryption=AES256|aws:fsx|aws:kms|aws:kms:dsse "
     "storage-class=STANDARD|REDUCED_REDUNDANCY|STANDARD_IA|ONEZONE_IA|INTELLIGENT_TIERING|GLACIER|"
     "DEEP_ARCHIVE|OUTPOSTS|GLACIER_IR|SNOW|EXPRESS_ONEZONE|FSX_OPENZFS|FSX_ONTAP "
     "website-redirect-location sse-customer-algorithm sse-customer-key sse-customer-key-md5 "
     "ssekms-key-id ssekms-encryption-context bucket-key-enabled! "
     "copy-source-sse-customer-algorithm copy-source-sse-customer-key "
     "copy-source-sse-customer-key-md5 request-payer=requester tagging "
     "object-lock-mode=GOVERNANCE|COMPLIANCE object-lock-retain-until-date "
     "object-lock-legal-hold-status=ON|OFF expected-bucket-owner expected-source-bucket-owner"},
    {"create-bucket",
     "acl=private|public-read|public-read-write|authenticated-read bucket "
     "create-bucket-configuration grant-full-control grant-read grant-read-acp grant-write "
     "grant-write-acp object-lock-enabled-for-bucket! "
     "object-ownership=BucketOwnerPreferred|ObjectWriter|BucketOwnerEnforced "
     "bucket-namespace=account-regional|global"},
    {"create-bucket-metadata-configuration",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "metadata-configuration expected-bucket-owner"},
    {"create-bucket-metadata-table-configuration",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "metadata-table-configuration expected-bucket-owner"},
    {"create-multipart-upload",
     "acl=private|public-read|public-read-write|authenticated-read|aws-exec-read|bucket-owner-read|"
     "bucket-owner-full-control bucket cache-control content-disposition content-encoding "
     "content-language content-type expires grant-full-control grant-read grant-read-acp "
     "grant-write-acp key metadata server-side-encryption=AES256|aws:fsx|aws:kms|aws:kms:dsse "
     "storage-class=STANDARD|REDUCED_REDUNDANCY|STANDARD_IA|ONEZONE_IA|INTELLIGENT_TIERING|GLACIER|"
     "DEEP_ARCHIVE|OUTPOSTS|GLACIER_IR|SNOW|EXPRESS_ONEZONE|FSX_OPENZFS|FSX_ONTAP "
     "website-redirect-location sse-customer-algorithm sse-customer-key sse-customer-key-md5 "
     "ssekms-key-id ssekms-encryption-context bucket-key-enabled! request-payer=requester tagging "
     "object-lock-mode=GOVERNANCE|COMPLIANCE object-lock-retain-until-date "
     "object-lock-legal-hold-status=ON|OFF expected-bucket-owner "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "checksum-type=COMPOSITE|FULL_OBJECT"},
    {"create-session",
     "session-mode=ReadOnly|ReadWrite bucket "
     "server-side-encryption=AES256|aws:fsx|aws:kms|aws:kms:dsse ssekms-key-id "
     "ssekms-encryption-context bucket-key-enabled!"},
    {"delete-bucket", "bucket expected-bucket-owner"},
    {"delete-bucket-analytics-configuration", "bucket id expected-bucket-owner"},
    {"delete-bucket-cors", "bucket expected-bucket-owner"},
    {"delete-bucket-encryption", "bucket expected-bucket-owner"},
    {"delete-bucket-intelligent-tiering-configuration", "bucket id expected-bucket-owner"},
    {"delete-bucket-inventory-configuration", "bucket id expected-bucket-owner"},
    {"delete-bucket-lifecycle", "bucket expected-bucket-owner"},
    {"delete-bucket-metadata-configuration", "bucket expected-bucket-owner"},
    {"delete-bucket-metadata-table-configuration", "bucket expected-bucket-owner"},
    {"delete-bucket-metrics-configuration", "bucket id expected-bucket-owner"},
    {"delete-bucket-ownership-controls", "bucket expected-bucket-owner"},
    {"delete-bucket-policy", "bucket expected-bucket-owner"},
    {"delete-bucket-replication", "bucket expected-bucket-owner"},
    {"delete-bucket-tagging", "bucket expected-bucket-owner"},
    {"delete-bucket-website", "bucket expected-bucket-owner"},
    {"delete-object",
     "bucket key mfa version-id request-payer=requester bypass-governance-retention! "
     "expected-bucket-owner if-match if-match-last-modified-time if-match-size"},
    {"delete-object-tagging", "bucket key version-id expected-bucket-owner"},
    {"delete-objects",
     "bucket delete mfa request-payer=requester bypass-governance-retention! expected-bucket-owner "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128"},
    {"delete-public-access-block", "bucket expected-bucket-owner"},
    {"get-bucket-abac", "bucket expected-bucket-owner"},
    {"get-bucket-accelerate-configuration", "bucket expected-bucket-owner request-payer=requester"},
    {"get-bucket-acl", "bucket expected-bucket-owner"},
    {"get-bucket-analytics-configuration", "bucket id expected-bucket-owner"},
    {"get-bucket-cors", "bucket expected-bucket-owner"},
    {"get-bucket-encryption", "bucket expected-bucket-owner"},
    {"get-bucket-intelligent-tiering-configuration", "bucket id expected-bucket-owner"},
    {"get-bucket-inventory-configuration", "bucket id expected-bucket-owner"},
    {"get-bucket-lifecycle", "bucket expected-bucket-owner"},
    {"get-bucket-lifecycle-configuration", "bucket expected-bucket-owner"},
    {"get-bucket-location", "bucket expected-bucket-owner"},
    {"get-bucket-logging", "bucket expected-bucket-owner"},
    {"get-bucket-metadata-configuration", "bucket expected-bucket-owner"},
    {"get-bucket-metadata-table-configuration", "bucket expected-bucket-owner"},
    {"get-bucket-metrics-configuration", "bucket id expected-bucket-owner"},
    {"get-bucket-notification", "bucket expected-bucket-owner"},
    {"get-bucket-notification-configuration", "bucket expected-bucket-owner"},
    {"get-bucket-ownership-controls", "bucket expected-bucket-owner"},
    {"get-bucket-policy", "bucket expected-bucket-owner"},
    {"get-bucket-policy-status", "bucket expected-bucket-owner"},
    {"get-bucket-replication", "bucket expected-bucket-owner"},
    {"get-bucket-request-payment", "bucket expected-bucket-owner"},
    {"get-bucket-tagging", "bucket expected-bucket-owner"},
    {"get-bucket-versioning", "bucket expected-bucket-owner"},
    {"get-bucket-website", "bucket expected-bucket-owner"},
    {"get-object",
     "bucket if-match if-modified-since if-none-match if-unmodified-since key range "
     "response-cache-control response-content-disposition response-content-encoding "
     "response-content-language response-content-type response-expires version-id "
     "sse-customer-algorithm sse-customer-key sse-customer-key-md5 request-payer=requester "
     "part-number expected-bucket-owner checksum-mode=ENABLED <outfile"},
    {"get-object-acl", "bucket key version-id request-payer=requester expected-bucket-owner"},
    {"get-object-attributes",
     "bucket key version-id max-parts part-number-marker sse-customer-algorithm sse-customer-key "
     "sse-customer-key-md5 request-payer=requester expected-bucket-owner object-attributes"},
    {"get-object-legal-hold",
     "bucket key version-id request-payer=requester expected-bucket-owner"},
    {"get-object-lock-configuration", "bucket expected-bucket-owner"},
    {"get-object-retention", "bucket key version-id request-payer=requester expected-bucket-owner"},
    {"get-object-tagging", "bucket key version-id expected-bucket-owner request-payer=requester"},
    {"get-object-torrent", "bucket key request-payer=requester expected-bucket-owner <outfile"},
    {"get-public-access-block", "bucket expected-bucket-owner"},
    {"head-bucket", "bucket expected-bucket-owner"},
    {"head-object",
     "bucket if-match if-modified-since if-none-match if-unmodified-since key range "
     "response-cache-control response-content-disposition response-content-encoding "
     "response-content-language response-content-type response-expires version-id "
     "sse-customer-algorithm sse-customer-key sse-customer-key-md5 request-payer=requester "
     "part-number expected-bucket-owner checksum-mode=ENABLED"},
    {"list-bucket-analytics-configurations", "bucket continuation-token expected-bucket-owner"},
    {"list-bucket-intelligent-tiering-configurations",
     "bucket continuation-token expected-bucket-owner"},
    {"list-bucket-inventory-configurations", "bucket continuation-token expected-bucket-owner"},
    {"list-bucket-metrics-configurations", "bucket continuation-token expected-bucket-owner"},
    {"list-buckets", "prefix bucket-region starting-token page-size max-items"},
    {"list-directory-buckets", "starting-token page-size max-items"},
    {"list-multipart-uploads",
     "bucket delimiter encoding-type=url prefix expected-bucket-owner request-payer=requester "
     "starting-token page-size max-items"},
    {"list-object-versions",
     "bucket delimiter encoding-type=url prefix expected-bucket-owner request-payer=requester "
     "optional-object-attributes starting-token page-size max-items"},
    {"list-objects",
     "bucket delimiter encoding-type=url prefix request-payer=requester expected-bucket-owner "
     "optional-object-attributes starting-token page-size max-items"},
    {"list-objects-v2",
     "bucket delimiter encoding-type=url prefix fetch-owner! start-after request-payer=requester "
     "expected-bucket-owner optional-object-attributes starting-token page-size max-items"},
    {"list-parts",
     "bucket key upload-id request-payer=requester expected-bucket-owner sse-customer-algorithm "
     "sse-customer-key sse-customer-key-md5 starting-token page-size max-items"},
    {"put-bucket-abac",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "expected-bucket-owner abac-status"},
    {"put-bucket-accelerate-configuration",
     "bucket accelerate-configuration expected-bucket-owner "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128"},
    {"put-bucket-acl",
     "acl=private|public-read|public-read-write|authenticated-read access-control-policy bucket "
     "content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "grant-full-control grant-read grant-read-acp grant-write grant-write-acp "
     "expected-bucket-owner"},
    {"put-bucket-analytics-configuration",
     "bucket id analytics-configuration expected-bucket-owner"},
    {"put-bucket-cors",
     "bucket cors-configuration content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "expected-bucket-owner"},
    {"put-bucket-encryption",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "server-side-encryption-configuration expected-bucket-owner"},
    {"put-bucket-intelligent-tiering-configuration",
     "bucket id expected-bucket-owner intelligent-tiering-configuration"},
    {"put-bucket-inventory-configuration",
     "bucket id inventory-configuration expected-bucket-owner"},
    {"put-bucket-lifecycle",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "lifecycle-configuration expected-bucket-owner"},
    {"put-bucket-lifecycle-configuration",
     "bucket "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "lifecycle-configuration expected-bucket-owner "
     "transition-default-minimum-object-size=varies_by_storage_class|all_storage_classes_128K"},
    {"put-bucket-logging",
     "bucket bucket-logging-status content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "expected-bucket-owner"},
    {"put-bucket-metrics-configuration", "bucket id metrics-configuration expected-bucket-owner"},
    {"put-bucket-notification",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "notification-configuration expected-bucket-owner"},
    {"put-bucket-notification-configuration",
     "bucket notification-configuration expected-bucket-owner skip-destination-validation!"},
    {"put-bucket-ownership-controls",
     "bucket content-md5 expected-bucket-owner ownership-controls "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128"},
    {"put-bucket-policy",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "confirm-remove-self-bucket-access! policy expected-bucket-owner"},
    {"put-bucket-replication",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "replication-configuration token expected-bucket-owner"},
    {"put-bucket-request-payment",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "request-payment-configuration expected-bucket-owner"},
    {"put-bucket-tagging",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "tagging expected-bucket-owner"},
    {"put-bucket-versioning",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "mfa versioning-configuration expected-bucket-owner"},
    {"put-bucket-website",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "website-configuration expected-bucket-owner"},
    {"put-object",
     "acl=private|public-read|public-read-write|authenticated-read|aws-exec-read|bucket-owner-read|"
     "bucket-owner-full-control body bucket cache-control content-disposition content-encoding "
     "content-language content-length content-md5 content-type "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "checksum-crc32 checksum-crc32-c checksum-crc64-nvme checksum-sha1 checksum-sha256 "
     "checksum-sha512 checksum-md5 checksum-xxhash64 checksum-xxhash3 checksum-xxhash128 expires "
     "if-match if-none-match grant-full-control grant-read grant-read-acp grant-write-acp key "
     "write-offset-bytes metadata server-side-encryption=AES256|aws:fsx|aws:kms|aws:kms:dsse "
     "storage-class=STANDARD|REDUCED_REDUNDANCY|STANDARD_IA|ONEZONE_IA|INTELLIGENT_TIERING|GLACIER|"
     "DEEP_ARCHIVE|OUTPOSTS|GLACIER_IR|SNOW|EXPRESS_ONEZONE|FSX_OPENZFS|FSX_ONTAP "
     "website-redirect-location sse-customer-algorithm sse-customer-key sse-customer-key-md5 "
     "ssekms-key-id ssekms-encryption-context bucket-key-enabled! request-payer=requester tagging "
     "object-lock-mode=GOVERNANCE|COMPLIANCE object-lock-retain-until-date "
     "object-lock-legal-hold-status=ON|OFF expected-bucket-owner"},
    {"put-object-acl",
     "acl=private|public-read|public-read-write|authenticated-read|aws-exec-read|bucket-owner-read|"
     "bucket-owner-full-control access-control-policy bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "grant-full-control grant-read grant-read-acp grant-write grant-write-acp key "
     "request-payer=requester version-id expected-bucket-owner"},
    {"put-object-legal-hold",
     "bucket key legal-hold request-payer=requester version-id content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "expected-bucket-owner"},
    {"put-object-lock-configuration",
     "bucket object-lock-configuration request-payer=requester token content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "expected-bucket-owner"},
    {"put-object-retention",
     "bucket key retention request-payer=requester version-id bypass-governance-retention! "
     "content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "expected-bucket-owner"},
    {"put-object-tagging",
     "bucket key version-id content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "tagging expected-bucket-owner request-payer=requester"},
    {"put-public-access-block",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "public-access-block-configuration expected-bucket-owner"},
    {"rename-object",
     "bucket key rename-source destination-if-match destination-if-none-match "
     "destination-if-modified-since destination-if-unmodified-since source-if-match "
     "source-if-none-match source-if-modified-since source-if-unmodified-since client-token"},
    {"restore-object",
     "bucket key version-id restore-request request-payer=requester "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "expected-bucket-owner"},
    {"select-object-content",
     "bucket key sse-customer-algorithm sse-customer-key sse-customer-key-md5 expression "
     "expression-type=SQL request-progress input-serialization output-serialization scan-range "
     "expected-bucket-owner <outfile"},
    {"update-bucket-metadata-inventory-table-configuration",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "inventory-table-configuration expected-bucket-owner"},
    {"update-bucket-metadata-journal-table-configuration",
     "bucket content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "journal-table-configuration expected-bucket-owner"},
    {"update-object-encryption",
     "bucket key version-id object-encryption request-payer=requester expected-bucket-owner "
     "content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128"},
    {"upload-part",
     "body bucket content-length content-md5 "
     "checksum-algorithm=CRC32|CRC32C|SHA1|SHA256|CRC64NVME|SHA512|MD5|XXHASH64|XXHASH3|XXHASH128 "
     "checksum-crc32 checksum-crc32-c checksum-crc64-nvme checksum-sha1 checksum-sha256 "
     "checksum-sha512 checksum-md5 checksum-xxhash64 checksum-xxhash3 checksum-xxhash128 key "
     "part-number upload-id sse-customer-algorithm sse-customer-key sse-customer-key-md5 "
     "request-payer=requester expected-bucket-owner"},
    {"upload-part-copy",
     "bucket copy-source copy-source-if-match copy-source-if-modified-since "
     "copy-source-if-none-match copy-source-if-unmodified-since copy-source-range key part-number "
     "upload-id sse-customer-algorithm sse-customer-key sse-customer-key-md5 "
     "copy-source-sse-customer-algorithm copy-source-sse-customer-key "
     "copy-source-sse-customer-key-md5 request-payer=requester expected-bucket-owner "
     "expected-source-bucket-owner"},
    {"wait bucket-exists", "bucket expected-bucket-owner"},
    {"wait bucket-not-exists", "bucket expected-bucket-owner"},
    {"wait object-exists",
     "bucket if-match if-modified-since if-none-match if-unmodified-since key range "
     "response-cache-control response-content-disposition response-content-encoding "
     "response-content-language response-content-type response-expires version-id "
     "sse-customer-algorithm sse-customer-key sse-customer-key-md5 request-payer=requester "
     "part-number expected-bucket-owner checksum-mode=ENABLED"},
    {"wait object-not-exists",
     "bucket if-match if-modified-since if-none-match if-unmodified-since key range "
     "response-cache-control response-content-disposition response-content-encoding "
     "response-content-language response-content-type response-expires version-id "
     "sse-customer-algorithm sse-customer-key sse-customer-key-md5 request-payer=requester "
     "part-number expected-bucket-owner checksum-mode=ENABLED"},
    {"write-get-object-response",
     "request-route request-token body status-code error-code error-message accept-ranges "
     "cache-control content-disposition content-encoding content-language content-length "
     "content-range content-type checksum-crc32 checksum-crc32-c checksum-crc64-nvme checksum-sha1 "
     "checksum-sha256 checksum-sha512 checksum-md5 checksum-xxhash64 checksum-xxhash3 "
     "checksum-xxhash128 delete-marker! e-tag expires expiration last-modified missing-meta "
     "metadata object-lock-mode=GOVERNANCE|COMPLIANCE object-lock-legal-hold-status=ON|OFF "
     "object-lock-retain-until-date parts-count "
     "replication-status=COMPLETE|PENDING|FAILED|REPLICA|COMPLETED request-charged=requester "
     "restore server-side-encryption=AES256|aws:fsx|aws:kms|aws:kms:dsse sse-customer-algorithm "
     "ssekms-key-id sse-customer-key-md5 "
     "storage-class=STANDARD|REDUCED_REDUNDANCY|STANDARD_IA|ONEZONE_IA|INTELLIGENT_TIERING|GLACIER|"
     "DEEP_ARCHIVE|OUTPOSTS|GLACIER_IR|SNOW|EXPRESS_ONEZONE|FSX_OPENZFS|FSX_ONTAP tag-count "
     "version-id bucket-key-enabled!"},
};

// Each option in this table is a plain name that takes a free value, so none of the !, ?, = or <
// marks occur. The three main assume-role variants are not supersets of one another: the saml one
// takes principal-arn and saml-assertion and has no role-session-name, while the web identity one
// requires a token option and adds provider-id. The empty string for get-caller-identity records a
// command that needs no options.
constexpr ApiCommand kStsCommands[] = {
    {"assume-role",
     "role-arn role-session-name policy-arns policy duration-seconds tags transitive-tag-keys "
     "external-id serial-number token-code source-identity provided-contexts"},
    {"assume-role-with-saml",
     "role-arn principal-arn saml-assertion policy-arns policy duration-seconds"},
    {"assume-role-with-web-identity",
     "role-arn role-session-name web-identity-token provider-id policy-arns policy "
     "duration-seconds"},
    {"assume-root", "target-principal task-policy-arn duration-seconds"},
    {"decode-authorization-message", "encoded-message"},
    {"get-access-key-info", "access-key-id"},
    {"get-caller-identity", ""},
    {"get-delegated-access-token", "trade-in-token"},
    {"get-federation-token", "name policy policy-arns duration-seconds tags"},
    {"get-session-token", "duration-seconds serial-number token-code"},
    {"get-web-identity-token", "audience duration-seconds signing-algorithm tags"},
};
// Ties a service name to its command table. The tables have different lengths and therefore
// different array types, so they can't sit in one array directly; a span gives them a common type
// that keeps both the address and the length.
struct ServiceCommands {
  // Must match the spelling used in kServices, since that is the name a caller has at hand when it
  // asks for commands. Nothing checks this at compile time: a misspelt name would compile and its
  // table would simply never be found. The view points at a string literal, so it owns nothing and
  // can't dangle.
  std::string_view service;
  // A view, not a copy, of one of the arrays above. Its length comes from the array's type, so
  // adding or removing a command needs no count to be updated; kStsCommands, with eleven entries,
  // yields a span of size eleven.
  std::span<const ApiCommand> commands;
};

// The index that aws_api_commands searches. A new command table has no effect until it gets a row
// here, and it must be declared earlier in the file, because these constexpr rows take its address
// and length at compile time. Names should stay unique: the search stops at the first match, so a
// second row with the same name would never be reached. Row order does not otherwise affect
// results.
constexpr ServiceCommands kServiceCommands[] = {
    {"cloudformation", kCloudformationCommands},
    {"ec2", kEc2Commands},
    {"ecr", kEcrCommands},
    {"ecs", kEcsCommands},
    {"iam", kIamCommands},
    {"lambda", kLambdaCommands},
    {"logs", kLogsCommands},
    {"s3api", kS3apiCommands},
    {"sts", kStsCommands},
};

}  // namespace

// The array converts to a span that covers all its entries, so the call costs nothing beyond
// returning a pointer and a length. The result includes services without a command table, so a
// name taken from it may still give an empty span from aws_api_commands.
std::span<const AwsService> aws_services() { return kServices; }

// Finds the command table by exact name. The argument is only compared during the call and is not
// kept, so it may refer to a temporary string; the result refers to the static tables instead.
// Asking for "s3api" passes over seven rows and returns the table in the eighth, while "s3"
// matches none, because a shared prefix is not enough.
std::span<const ApiCommand> aws_api_commands(std::string_view service) {
  // A linear scan is enough for nine short rows, and it frees the index from having to stay
  // sorted. The loop takes each row by reference, so no row is copied.
  for (const ServiceCommands& listed : kServiceCommands) {
    // Comparing string_views checks length and characters, not addresses, so the name may come
    // from any buffer and need not end in a null character. The match is case-sensitive and does
    // no trimming: "EC2" or "ec2 " would not find the "ec2" row.
    if (listed.service == service) return listed.commands;
  }
  // An empty span is the answer for an unknown name, for an empty one, and for a service that
  // kServices lists without a table, such as "athena" or "configure". The caller can't tell these
  // cases apart from the result, but it can loop over it without a check, since the size is zero.
  // Elements must not be read before testing the size, as there is no array behind this span.
  return {};
}

}  // namespace vorn::completion::signatures
