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
    <name>BarButtons</name>
    <message>
        <source>Working</source>
        <translation>Wird ausgeführt</translation>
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
    <name>ChartPoints</name>
    <message>
        <source>Many searches, low competition: %1</source>
        <translation>Viele Suchanfragen, wenig Wettbewerb: %1</translation>
    </message>
    <message>
        <source>Many searches, high competition: %1</source>
        <translation>Viele Suchanfragen, viel Wettbewerb: %1</translation>
    </message>
    <message>
        <source>Few searches, low competition: %1</source>
        <translation>Wenige Suchanfragen, wenig Wettbewerb: %1</translation>
    </message>
    <message>
        <source>Few searches, high competition: %1</source>
        <translation>Wenige Suchanfragen, viel Wettbewerb: %1</translation>
    </message>
    <message>
        <source>Keywords by monthly searches and competition. %1.</source>
        <translation>Keywords nach monatlichen Suchanfragen und Wettbewerb. %1.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Keyword Research</source>
        <translation>Keyword-Recherche</translation>
    </message>
    <message>
        <source>Browse, read and start your Orvane keyword researches</source>
        <translation>Ihre Orvane-Keyword-Recherchen durchsuchen, lesen und starten</translation>
    </message>
</context>
<context>
    <name>DownloadSaver</name>
    <message>
        <source>keywords</source>
        <translation>keywords</translation>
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
    <name>GroupPath</name>
    <message>
        <source>, </source>
        <comment>between the names of the groups on the way to the open one, as a screen reader reads them</comment>
        <translation>, </translation>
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
        <source>No account yet?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of your Orvane account on the Settings tab. Your researches then appear on the Keywords tab, in their groups, each row with one of these icons:</source>
        <translation>Melden Sie sich auf dem Tab „Einstellungen“ mit dem Nutzernamen und Passwort Ihres Orvane-Kontos an. Ihre Recherchen erscheinen dann auf dem Tab „Keywords“ in ihren Gruppen, jede Zeile mit einem dieser Symbole:</translation>
    </message>
    <message>
        <source>A group: tap it to open it.</source>
        <translation>Eine Gruppe: Tippen Sie darauf, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>&quot;..&quot;: back up to the enclosing level.</source>
        <translation>„..“: zurück zur übergeordneten Ebene.</translation>
    </message>
    <message>
        <source>A finished research: tap it to see its keywords with monthly searches, cost per click and the niche and competition ratings.</source>
        <translation>Eine abgeschlossene Recherche: Tippen Sie darauf, um ihre Keywords mit monatlichen Suchanfragen, Kosten pro Klick und den Bewertungen für Nische und Wettbewerb zu sehen.</translation>
    </message>
    <message>
        <source>A research still running: the list looks again by itself until it is done.</source>
        <translation>Eine Recherche, die noch läuft: Die Liste sieht von selbst wieder nach, bis sie fertig ist.</translation>
    </message>
    <message>
        <source>The + button starts a new research from a phrase or a web site. New researches appear at the top level of the list.</source>
        <translation>Mit der Schaltfläche + starten Sie eine neue Recherche mit einer Phrase oder einer Website. Neue Recherchen erscheinen auf der obersten Ebene der Liste.</translation>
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
        <source>Seed phrase</source>
        <translation>Ausgangsphrase</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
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
    <message>
        <source>e.g. garden furniture</source>
        <translation>z. B. Gartenmöbel</translation>
    </message>
    <message>
        <source>e.g. www.example.com</source>
        <translation>z. B. www.example.com</translation>
    </message>
    <message>
        <source>Starting the research</source>
        <translation>Recherche wird gestartet</translation>
    </message>
</context>
<context>
    <name>KeywordChoices</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilisch</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Åland Islands</source>
        <translation>Åland-Inseln</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanisch-Samoa</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua und Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesch</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivien</translation>
    </message>
    <message>
        <source>Bonaire, Sint Eustatius and Saba</source>
        <translation>Bonaire, Sint Eustatius und Saba</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvet-Insel</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britisches Territorium im Indischen Ozean</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei Darussalam</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodscha</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Cayman-Inseln</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Zentralafrikanische Republik</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tschad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Weihnachtsinseln</translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation>Kokos-(Keeling-)Inseln</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Congo, The Democratic Republic of the</source>
        <translation>Demokratische Republik Kongo</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinseln</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Côte d&apos;Ivoire</source>
        <translation>Côte d&apos;Ivoire</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Curaçao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanische Republik</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Äquatorialguinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>Falkland Islands (Malvinas)</source>
        <translation>Falklandinseln (Malwinen)</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöer-Inseln</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Französisch-Guyana</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Französisch-Polynesien</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Französische Süd- und Antarktisgebiete</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernsey</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Heard Island and McDonald Islands</source>
        <translation>Heard und McDonaldinseln</translation>
    </message>
    <message>
        <source>Holy See (Vatican City State)</source>
        <translation>Heiliger Stuhl (Staat Vatikanstadt)</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Insel Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanien</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Malediven</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Micronesia, Federated States of</source>
        <translation>Mikronesien, Föderierte Staaten von</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Neukaledonien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkinsel</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Nordmazedonien</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nördliche Marianen</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Palestine, State of</source>
        <translation>Palästina, Staat</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Neuguinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Réunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russische Föderation</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saint Barthélemy</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>Saint Helena, Ascension and Tristan da Cunha</source>
        <translation>St. Helena, Ascension und Tristan da Cunha</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>Saint Martin (French part)</source>
        <translation>Saint Martin (Französischer Teil)</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>St. Pierre und Miquelon</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbien</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Sint Maarten (Dutch part)</source>
        <translation>Saint-Martin (Niederländischer Teil)</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomoninseln</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>South Georgia und die Südlichen Sandwichinseln</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Südsudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard und Jan Mayen</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrien</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tansania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Timor-Leste</source>
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad und Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- und Caicosinseln</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>United States Minor Outlying Islands</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Virgin Islands, British</source>
        <translation>Britische Jungferninseln</translation>
    </message>
    <message>
        <source>Virgin Islands, U.S.</source>
        <translation>Amerikanische Jungferninseln</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis und Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Westsahara</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Sambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Simbabwe</translation>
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
    <message>
        <source>This group is empty. New researches appear at the top level.</source>
        <translation>Diese Gruppe ist leer. Neue Recherchen erscheinen auf der obersten Ebene.</translation>
    </message>
    <message>
        <source>Research started</source>
        <translation>Recherche gestartet</translation>
    </message>
    <message>
        <source>“%1” is ready</source>
        <translation>„%1“ ist fertig</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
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
    <message>
        <source>Nothing matches.</source>
        <translation>Keine Treffer.</translation>
    </message>
</context>
<context>
    <name>ListPopUpPage</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search the list</source>
        <translation>Liste durchsuchen</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche löschen</translation>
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
    <name>Navigator</name>
    <message>
        <source>No browser could open the page.</source>
        <translation>Kein Browser konnte die Seite öffnen.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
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
    <name>PullToRefresh</name>
    <message>
        <source>Refreshing</source>
        <translation>Wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>ResultDetails</name>
    <message>
        <source>Not given</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>%1 of 100</source>
        <translation>%1 von 100</translation>
    </message>
    <message>
        <source>Details of %1</source>
        <translation>Details zu %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Als CSV kopieren</translation>
    </message>
</context>
<context>
    <name>ResultDetailsSheet</name>
    <message>
        <source>Monthly searches</source>
        <translation>Suchanfragen pro Monat</translation>
    </message>
    <message>
        <source>Cost per click</source>
        <translation>Kosten pro Klick</translation>
    </message>
    <message>
        <source>Niche</source>
        <translation>Nische</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>As the row shows them: niche on the left, competition on the right</source>
        <translation>So zeigt sie die Zeile: links die Nische, rechts der Wettbewerb</translation>
    </message>
    <message>
        <source>Niche %1, competition %2</source>
        <translation>Nische %1, Wettbewerb %2</translation>
    </message>
</context>
<context>
    <name>ResultItemRenderer</name>
    <message>
        <source>Searches %1 · CPC %2</source>
        <translation>Suchanfragen %1 · CPC %2</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>a cost in US dollars, as the service gives it</comment>
        <translation>%1 $</translation>
    </message>
</context>
<context>
    <name>ResultsChartPanel</name>
    <message>
        <source>Competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message>
        <source>Monthly searches (each mark ten times the one before)</source>
        <translation>Suchanfragen pro Monat (jede Marke das Zehnfache der vorigen)</translation>
    </message>
    <message>
        <source>Niche: low</source>
        <translation>Nische: schwach</translation>
    </message>
    <message>
        <source>high</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>Many searches: 1,000 a month or more. High competition: 50 or more.</source>
        <translation>Viele Suchanfragen: 1.000 im Monat oder mehr. Viel Wettbewerb: 50 oder mehr.</translation>
    </message>
</context>
<context>
    <name>ResultsFilterBar</name>
    <message>
        <source>Keywords that contain</source>
        <translation>Keywords, die Folgendes enthalten</translation>
    </message>
    <message>
        <source>Find keywords</source>
        <translation>Keywords suchen</translation>
    </message>
</context>
<context>
    <name>ResultsTools</name>
    <message>
        <source>Sort: %1</source>
        <translation>Sortierung: %1</translation>
    </message>
    <message>
        <source>Share the keywords shown</source>
        <translation>Angezeigte Keywords teilen</translation>
    </message>
</context>
<context>
    <name>ResultsToolset</name>
    <message>
        <source>Original order</source>
        <translation>Ursprünglich</translation>
    </message>
    <message>
        <source>Keyword A–Z</source>
        <translation>Keyword A–Z</translation>
    </message>
    <message>
        <source>Keyword Z–A</source>
        <translation>Keyword Z–A</translation>
    </message>
    <message>
        <source>Most searches</source>
        <translation>Meiste Suchanfragen</translation>
    </message>
    <message>
        <source>Fewest searches</source>
        <translation>Wenigste Suchanfragen</translation>
    </message>
    <message>
        <source>Lowest CPC</source>
        <translation>Niedrigster CPC</translation>
    </message>
    <message>
        <source>Highest CPC</source>
        <translation>Höchster CPC</translation>
    </message>
    <message>
        <source>Highest niche</source>
        <translation>Beste Nische</translation>
    </message>
    <message>
        <source>Lowest niche</source>
        <translation>Schwächste Nische</translation>
    </message>
    <message>
        <source>Lowest competition</source>
        <translation>Geringster Wettbewerb</translation>
    </message>
    <message>
        <source>Highest competition</source>
        <translation>Stärkster Wettbewerb</translation>
    </message>
    <message>
        <source>A ruby: a keyword the service marks as a gem.</source>
        <translation>Ein Rubin: ein Keyword, das der Dienst als Juwel kennzeichnet.</translation>
    </message>
    <message>
        <source>A key: a keyword the service marks with a key.</source>
        <translation>Ein Schlüssel: ein Keyword, das der Dienst mit einem Schlüssel kennzeichnet.</translation>
    </message>
    <message>
        <source>No icon: a keyword with no mark.</source>
        <translation>Kein Symbol: ein Keyword ohne Kennzeichnung.</translation>
    </message>
    <message>
        <source>Left bars: the niche rating. More bars, a better niche for the keyword.</source>
        <translation>Linke Balken: die Bewertung der Nische. Je mehr Balken, desto besser die Nische für das Keyword.</translation>
    </message>
    <message>
        <source>Right bars: the competition. More bars, more others compete for the keyword.</source>
        <translation>Rechte Balken: der Wettbewerb. Je mehr Balken, desto mehr andere bewerben sich um das Keyword.</translation>
    </message>
    <message>
        <source>Searches: how often the keyword is searched for in a month. CPC: what an advertiser pays for a click, as the service reports it.</source>
        <translation>Suchanfragen: wie oft im Monat nach dem Keyword gesucht wird. CPC: was ein Werbetreibender für einen Klick zahlt, wie der Dienst es angibt.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>No keyword contains &quot;%1&quot;.</source>
        <translation>Kein Keyword enthält „%1“.</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>monthly searches</source>
        <translation>Suchanfragen pro Monat</translation>
    </message>
    <message>
        <source>cost per click</source>
        <translation>Kosten pro Klick</translation>
    </message>
    <message>
        <source>niche</source>
        <translation>Nische</translation>
    </message>
    <message>
        <source>competition</source>
        <translation>Wettbewerb</translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln keyword(s) as %1 in %2</source>
        <translation>
            <numerusform>%Ln Keyword als %1 in %2 gespeichert</numerusform>
            <numerusform>%Ln Keywords als %1 in %2 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>The keywords were not saved: this device has no Downloads folder.</source>
        <translation>Die Keywords wurden nicht gespeichert: Dieses Gerät hat keinen Download-Ordner.</translation>
    </message>
    <message>
        <source>The keywords were not saved: the folder %1 cannot be written to.</source>
        <translation>Die Keywords wurden nicht gespeichert: In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The keywords were not saved: the file could not be written in %1.</source>
        <translation>Die Keywords wurden nicht gespeichert: Die Datei konnte in %1 nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No app could open %1.</source>
        <translation>Keine App konnte %1 öffnen.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln keyword(s) as CSV</source>
        <translation>
            <numerusform>%Ln Keyword als CSV kopiert</numerusform>
            <numerusform>%Ln Keywords als CSV kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Find keywords</source>
        <translation>Keywords suchen</translation>
    </message>
    <message>
        <source>Close the search</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Save as CSV in Downloads</source>
        <translation>Als CSV in „Downloads“ speichern</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Als CSV kopieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What the rows show</source>
        <translation>Was die Zeilen zeigen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Searches and competition</source>
        <translation>Suchanfragen und Wettbewerb</translation>
    </message>
    <message>
        <source>Show the list</source>
        <translation>Liste zeigen</translation>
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
    <message>
        <source>Kept for offline use: nothing</source>
        <translation>Für die Offline-Nutzung gespeichert: nichts</translation>
    </message>
    <message>
        <source>Kept for offline use: %1</source>
        <translation>Für die Offline-Nutzung gespeichert: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>You are signed in as %1. Signing out removes from this device your password, your user name and the keyword lists and results kept for offline use. Your researches stay in your account: sign in again to see them.</source>
        <translation>Sie sind als %1 angemeldet. Beim Abmelden werden Ihr Passwort, Ihr Nutzername und die für die Offline-Nutzung gespeicherten Keyword-Listen und Ergebnisse von diesem Gerät entfernt. Ihre Recherchen bleiben in Ihrem Konto: Melden Sie sich wieder an, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Signed out, but the password could not be removed from this device&apos;s credential store. It is replaced when you next sign in.</source>
        <translation>Abgemeldet, aber das Passwort konnte nicht aus dem Anmeldedatenspeicher dieses Geräts entfernt werden. Es wird bei Ihrer nächsten Anmeldung ersetzt.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Clear what is kept for offline use</source>
        <translation>Für die Offline-Nutzung Gespeichertes löschen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Sign out?</source>
        <translation>Abmelden?</translation>
    </message>
    <message>
        <source>Sign out and remove your data from this device</source>
        <translation>Abmelden und Ihre Daten von diesem Gerät entfernen</translation>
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
<context>
    <name>View</name>
    <message>
        <source>Offline · as of %1</source>
        <translation>Offline · Stand %1</translation>
    </message>
    <message>
        <source>Could not be updated · as of %1</source>
        <translation>Aktualisierung fehlgeschlagen · Stand %1</translation>
    </message>
</context>
</TS>
