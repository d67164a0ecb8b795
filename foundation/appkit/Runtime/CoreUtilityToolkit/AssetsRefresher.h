#pragma once
namespace App::CoreUtilityToolkit {

// The editor's asset refresh; there is nothing to refresh at run time.
class AssetsRefresher {
public:
    static void Refresh() {}
};

} // namespace App::CoreUtilityToolkit
