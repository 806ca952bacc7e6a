/*
 * Defines the defaulted members out of line, so that this library holds their code.
 */
#include "hostapi/fwc/unit_to_user.h"

UNIT_Service::UNIT_Service() = default;
UNIT_Service::UNIT_Service(const UNIT_Service& other) = default;
UNIT_Service& UNIT_Service::operator=(const UNIT_Service& other) = default;
UNIT_Service::~UNIT_Service() = default;
