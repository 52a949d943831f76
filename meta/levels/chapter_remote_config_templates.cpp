/*
 * Other units link to these instantiations because the header declares the three templates extern.
 */
#include "meta/levels/chapter_remote_config_data_ctrl.h"

template class bfn::RemoteConfigDataSource<lexiburst::ChapterSetConfig>;
template class lexiburst::AsyncRemoteConfigDataSource<lexiburst::ChapterSetConfig>;
template class lexiburst::RemoteConfigDataCtrl<lexiburst::ChapterSetConfig>;
