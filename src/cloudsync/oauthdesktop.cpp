#include "cloudsync/oauthdesktop.h"

namespace {

OAuthDesktop &installed()
{
    static OAuthDesktop desktop;
    return desktop;
}

} // namespace

const OAuthDesktop &oauthDesktop()
{
    return installed();
}

void setOAuthDesktop(const OAuthDesktop &desktop)
{
    installed() = desktop;
}
