<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>More about Orvane</source>
        <translation>Mehr über Orvane</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Orvane</source>
        <extracomment>The product&apos;s name, kept as it is in every language.</extracomment>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Keyword research in your pocket. Orvane finds the phrases people search for, how often they search each month, what a click costs and how crowded the niche is. Start a research from a seed phrase or a web site, follow it while it runs and read the results wherever you are.</source>
        <translation>Keyword-Recherche für unterwegs. Orvane findet die Begriffe, nach denen Menschen suchen, wie oft im Monat danach gesucht wird, was ein Klick kostet und wie umkämpft die Nische ist. Starten Sie eine Recherche mit einer Ausgangsphrase oder einer Website, verfolgen Sie ihren Fortschritt und lesen Sie die Ergebnisse, wo immer Sie gerade sind.</translation>
    </message>
    <message>
        <source>Made by Brask.</source>
        <translation>Entwickelt von Brask.</translation>
    </message>
</context>
<context>
    <name>CallFault</name>
    <message>
        <source>No connection to the service.</source>
        <translation>Keine Verbindung zum Dienst.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate is not trusted.</source>
        <translation>Das Zertifikat des Dienstes ist nicht vertrauenswürdig.</translation>
    </message>
    <message>
        <source>The service had an error (%1).</source>
        <translation>Beim Dienst ist ein Fehler aufgetreten (%1).</translation>
    </message>
    <message>
        <source>The service sent the app to another address; the app did not follow.</source>
        <translation>Der Dienst hat auf eine andere Adresse umgeleitet; die App ist ihr nicht gefolgt.</translation>
    </message>
    <message>
        <source>The service&apos;s answer could not be read.</source>
        <translation>Die Antwort des Dienstes konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The service&apos;s answer was too large.</source>
        <translation>Die Antwort des Dienstes war zu groß.</translation>
    </message>
    <message>
        <source>The service&apos;s address is not secure.</source>
        <translation>Die Adresse des Dienstes ist nicht sicher.</translation>
    </message>
</context>
<context>
    <name>FailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Create a free account</source>
        <translation>Kostenloses Konto erstellen</translation>
    </message>
    <message>
        <source>More apps from Brask</source>
        <translation>Weitere Apps von Brask</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of your Orvane account on the Settings tab. Your researches then appear on the Keywords tab, in their groups: tap a group to open it and &quot;..&quot; to go back up. A turning icon marks a research that is still running; the list updates by itself until it is done. Tap a finished research to see its keywords with monthly searches, cost per click and the niche and competition ratings. The + button starts a new research from a phrase or a web site.</source>
        <translation>Melden Sie sich auf dem Tab „Einstellungen“ mit dem Nutzernamen und dem Passwort Ihres Orvane-Kontos an. Ihre Recherchen erscheinen dann auf dem Tab „Keywords“, nach Gruppen geordnet: Tippen Sie auf eine Gruppe, um sie zu öffnen, und auf „..“, um wieder eine Ebene nach oben zu gelangen. Ein sich drehendes Symbol kennzeichnet eine Recherche, die noch läuft; die Liste aktualisiert sich von selbst, bis sie fertig ist. Tippen Sie auf eine abgeschlossene Recherche, um ihre Keywords mit den monatlichen Suchanfragen, den Kosten pro Klick und der Nischen- und Wettbewerbsbewertung zu sehen. Mit der Schaltfläche + starten Sie eine neue Recherche mit einer Phrase oder einer Website.</translation>
    </message>
    <message>
        <source>No account yet?</source>
        <translation>Noch kein Konto?</translation>
    </message>
</context>
<context>
    <name>KeywordAddView</name>
    <message>
        <source>Select Language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message>
        <source>Select Country</source>
        <translation>Land auswählen</translation>
    </message>
    <message>
        <source>Could not start the research. %1</source>
        <translation>Die Recherche konnte nicht gestartet werden. %1</translation>
    </message>
    <message>
        <source>Start research</source>
        <translation>Recherche starten</translation>
    </message>
</context>
<context>
    <name>KeywordAddViewPage</name>
    <message>
        <source>Find the keywords around a seed phrase, or those a web site is found for.</source>
        <translation>Finden Sie die Keywords rund um eine Ausgangsphrase oder die, über die eine Website gefunden wird.</translation>
    </message>
    <message>
        <source>Seed phrase, e.g. garden furniture</source>
        <translation>Ausgangsphrase, z. B. Gartenmöbel</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Ausgangsphrase</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Web site, e.g. www.example.com</source>
        <translation>Website, z. B. www.example.com</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>KeywordItemRenderer</name>
    <message>
        <source>Up one level</source>
        <translation>Eine Ebene nach oben</translation>
    </message>
    <message>
        <source>%1, group</source>
        <translation>%1, Gruppe</translation>
    </message>
    <message>
        <source>%1, finished research</source>
        <translation>%1, abgeschlossene Recherche</translation>
    </message>
    <message>
        <source>%1, research still running</source>
        <translation>%1, Recherche läuft noch</translation>
    </message>
</context>
<context>
    <name>KeywordView</name>
    <message>
        <source>Could not load the results. %1</source>
        <translation>Die Ergebnisse konnten nicht geladen werden. %1</translation>
    </message>
    <message>
        <source>The research was not deleted. %1</source>
        <translation>Die Recherche wurde nicht gelöscht. %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>This research found no keywords.</source>
        <translation>Diese Recherche hat keine Keywords gefunden.</translation>
    </message>
</context>
<context>
    <name>KeywordViewPage</name>
    <message>
        <source>Keyword results</source>
        <translation>Keyword-Ergebnisse</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>KeywordsView</name>
    <message>
        <source>Could not sign in. %1</source>
        <translation>Anmeldung nicht möglich. %1</translation>
    </message>
    <message>
        <source>Could not load the list. %1</source>
        <translation>Die Liste konnte nicht geladen werden. %1</translation>
    </message>
    <message>
        <source>Nothing here yet. Tap + to start a research.</source>
        <translation>Hier ist noch nichts. Tippen Sie auf +, um eine Recherche zu starten.</translation>
    </message>
</context>
<context>
    <name>KeywordsViewPage</name>
    <message>
        <source>Keyword researches</source>
        <translation>Keyword-Recherchen</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>ListPopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>This device cannot keep your password safely, so you will be asked for it at the next start.</source>
        <translation>Dieses Gerät kann Ihr Passwort nicht sicher speichern. Sie werden daher beim nächsten Start erneut danach gefragt.</translation>
    </message>
    <message>
        <source>Login error!</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>No account yet? Sign up</source>
        <translation>Noch kein Konto? Registrieren</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in with your Orvane account</source>
        <translation>Mit Ihrem Orvane-Konto anmelden</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Signing in</source>
        <translation>Anmeldung läuft</translation>
    </message>
</context>
<context>
    <name>NewsItemRenderer</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>No web page to open</source>
        <translation>Keine Webseite verfügbar</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>Could not load the news. %1</source>
        <translation>Die Neuigkeiten konnten nicht geladen werden. %1</translation>
    </message>
    <message>
        <source>No news yet.</source>
        <translation>Noch keine Neuigkeiten.</translation>
    </message>
</context>
<context>
    <name>NewsViewPage</name>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>ScreenCatalog</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>New keyword research</source>
        <translation>Neue Keyword-Recherche</translation>
    </message>
    <message>
        <source>Delete this research</source>
        <translation>Diese Recherche löschen</translation>
    </message>
    <message>
        <source>New Keyword Research</source>
        <translation>Neue Keyword-Recherche</translation>
    </message>
    <message>
        <source>Upgrade Information</source>
        <translation>Upgrade-Informationen</translation>
    </message>
    <message>
        <source>Login / SignUp</source>
        <translation>Anmelden / Registrieren</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>SettingsViewPage</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Orvane</source>
        <extracomment>The product&apos;s name, kept as it is in every language.</extracomment>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Orvane</source>
        <extracomment>The product&apos;s name, kept as it is in every language.</extracomment>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Your Orvane plan does not include this research. Upgrade your account on the Orvane web site to start more keyword researches, then come back and start it again.</source>
        <translation>Ihr Orvane-Tarif umfasst diese Recherche nicht. Führen Sie auf der Orvane-Website ein Upgrade Ihres Kontos durch, um weitere Keyword-Recherchen starten zu können, und starten Sie die Recherche danach hier erneut.</translation>
    </message>
    <message>
        <source>Upgrade my account</source>
        <translation>Konto upgraden</translation>
    </message>
</context>
<context>
    <name>UpgradeViewPage</name>
    <message>
        <source>Time to upgrade</source>
        <translation>Zeit für ein Upgrade</translation>
    </message>
</context>
</TS>
