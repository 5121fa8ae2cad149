SaveComparison { component: "SaveBackupPopup" }
