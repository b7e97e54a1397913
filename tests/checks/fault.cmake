# Fails with the report a configure-time check left for it.
message(FATAL_ERROR "${REPORT}")
